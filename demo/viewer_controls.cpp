// SPDX-License-Identifier: GPL-2.0-or-later
#include "demo/viewer_controls.h"

#include "common/play_time.h"
#include "common/virtual_keys.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
constexpr std::int64_t ShortJump = 5000;
constexpr std::int64_t LongJump = 30000;
// A reached speed under this share of the one asked is told on the bar;
// above it, it is the wobble of the measure.
constexpr double ShortOfSpeed = 0.9;
}  // namespace

ViewerControls::ViewerControls(std::vector<std::uint32_t> frameStarted, const DemoMarks *marks)
    : frameStarted_(std::move(frameStarted)), marks_(marks)
{
    if (frameStarted_.empty())
        frameStarted_.push_back(0);
}

double ViewerControls::Speed() const
{
    return std::ldexp(1.0, speedStep_);
}

std::uint32_t ViewerControls::FrameAt(std::uint32_t milliseconds) const
{
    // Needs the starts in rising order. With starts 0, 40, 40, 80, a time of 40 finds the 80 and
    // steps back to frame 2, the later of the two equal ones.
    const auto after = std::upper_bound(frameStarted_.begin(), frameStarted_.end(), milliseconds);
    return after == frameStarted_.begin() ? 0 : static_cast<std::uint32_t>(after - frameStarted_.begin() - 1);
}

std::uint32_t ViewerControls::Jump(std::uint32_t from, std::int64_t milliseconds) const
{
    const std::int64_t to = std::int64_t{StartOf(std::min(from, LastFrame()))} + milliseconds;
    return FrameAt(static_cast<std::uint32_t>(std::clamp<std::int64_t>(to, 0, frameStarted_.back())));
}

bool ViewerControls::Press(int key, bool shift, std::uint32_t shown)
{
    const std::int64_t jump = shift ? LongJump : ShortJump;
    switch (key) {
    case VkSpace:
        paused_ = !paused_;
        if (paused_)
            target_ = shown;  // shown again, with "paused" on its bar
        return true;
    case VkRight: GoTo(Jump(shown, jump)); return true;
    case VkLeft: GoTo(Jump(shown, -jump)); return true;
    case VkHome: GoTo(0); return true;
    case VkEnd: GoTo(FrameAt(frameStarted_.back() > ShortJump ? frameStarted_.back() - ShortJump : 0)); return true;
    case VkUp:
    case VkAdd:
    case VkEquals:
        speedStep_ = std::min(speedStep_ + 1, FastestSpeedStep);
        break;
    case VkDown:
    case VkSubtract:
    case VkMinus:
        speedStep_ = std::max(speedStep_ - 1, SlowestSpeedStep);
        break;
    case VkPeriod:
        if (paused_)
            GoTo(shown + 1);
        return true;
    case VkComma:
        if (paused_)
            GoTo(shown == 0 ? 0 : shown - 1);
        return true;
    case VkRightBracket:
    case VkLeftBracket:
    case VkPageDown:
    case VkPageUp:
        if (marks_ == nullptr)
            return false;
        JumpToMark(key == VkRightBracket || key == VkLeftBracket ? MarkKind::Point : MarkKind::Song,
                   key == VkRightBracket || key == VkPageDown, shown);
        return true;
    default: return false;
    }
    if (paused_)
        target_ = shown;  // the new speed on the paused picture's bar
    return true;
}

// The marks before the frame shown are always known: every frame up to it
// has started.
void ViewerControls::JumpToMark(MarkKind kind, bool forward, std::uint32_t shown)
{
    const std::optional<std::uint32_t> mark = forward ? marks_->After(kind, shown) : marks_->Before(kind, shown);
    if (mark)
        GoTo(*mark);
    else if (forward && !marksKnown_)
        lookAhead_ = LookAhead{kind, shown};
    else if (paused_)
        target_ = shown;  // nowhere to go: the bar says so again
}

void ViewerControls::MarksKnown()
{
    marksKnown_ = true;
    if (!lookAhead_)
        return;
    const LookAhead asked = *lookAhead_;
    lookAhead_.reset();
    JumpToMark(asked.kind, true, asked.from);
}

void ViewerControls::SeekTo(double share, std::uint32_t wholeMilliseconds)
{
    const double at = std::clamp(share, 0.0, 1.0) * wholeMilliseconds;
    GoTo(FrameAt(static_cast<std::uint32_t>(std::lround(at))));
}

// The last frame holds the end text back until the viewer lets it play.
void ViewerControls::GoTo(std::uint32_t frame)
{
    target_ = std::min(frame, LastFrame());
    if (*target_ == LastFrame())
        paused_ = true;
}

std::optional<std::uint32_t> ViewerControls::TakeTarget()
{
    // Cleared as it is handed out, so each wish is carried out once.
    const std::optional<std::uint32_t> target = target_;
    target_.reset();
    return target;
}

std::string ViewerControls::Bar(std::uint32_t frame, std::uint32_t wholeMilliseconds,
                                std::optional<double> reached) const
{
    std::string speed = std::to_string(1 << std::max(speedStep_, 0));
    if (speedStep_ < 0)
        speed = "1/" + std::to_string(1 << -speedStep_);
    if (reached && *reached < ShortOfSpeed * Speed()) {
        // Rounded down, so the bar never tells more than was reached, to
        // as many decimals as a small speed needs to show at all.
        const int decimals = *reached < 0.1 ? 2 : *reached < 2 ? 1 : 0;
        const double unit = std::pow(10.0, decimals);
        char told[16];
        std::snprintf(told, sizeof told, "%.*f", decimals, std::floor(*reached * unit) / unit);
        speed += std::string(" (reached ") + told + ")";
    }
    const std::uint32_t shown = std::min(frame, LastFrame());
    // Hundredths: a step of one frame (a hundredth or more at any rate the
    // display draws) changes what the bar says.
    return PlayTimeText(StartOf(shown), 2) + " / " + PlayTimeText(wholeMilliseconds, 2) + "  frame " +
           std::to_string(shown) + "  speed " + speed + (paused_ ? "  paused" : "");
}
