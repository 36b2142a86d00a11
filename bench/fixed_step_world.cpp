// SPDX-License-Identifier: GPL-2.0-or-later
#include "bench/fixed_step_world.h"

// Messages flow from the script through one queue: frame 0's are queued at construction, frame n +
// 1's as frame n starts, and PeekMessage hands them out in order.
FixedStepWorld::FixedStepWorld(std::uint32_t stepMilliseconds, std::int64_t calendarSeconds, Script script)
    : step_(stepMilliseconds), calendar_(calendarSeconds), script_(std::move(script))
{
    Queue(0);
}

void FixedStepWorld::Queue(std::uint32_t frame)
{
    for (const ws::WindowMessage &message : script_(frame))
        waiting_.push_back(message);
}

bool FixedStepWorld::PeekMessage(ws::WindowMessage &message)
{
    // Close waits until the script's messages are out, and closeAsked_ lets it out only once.
    if (waiting_.empty() && flags_ && flags_->GameOver && !closeAsked_) {
        closeAsked_ = true;
        message = ws::WindowMessage{};
        message.kind = ws::WindowMessage::Kind::Close;
        return true;
    }
    if (waiting_.empty())
        return false;
    message = waiting_.front();
    waiting_.pop_front();
    return true;
}

FrameView FixedStepWorld::FrameStarts(std::uint32_t frame)
{
    // With a step of 20, frame 0 moves the clock from 1000 to 1020.
    now_ += step_;
    Queue(frame + 1);
    return {};
}
