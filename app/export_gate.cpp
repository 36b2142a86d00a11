// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/export_gate.h"

std::uint32_t ExportWorld::Clock()
{
    const std::uint32_t reading = playback_.Clock();
    listener_.ClockRead(reading);
    return reading;
}

// Sound for the frame is made before the playback counts it, so a sound the
// frame starts begins at the frame's own time.
FrameView ExportWorld::FrameStarts(std::uint32_t frame)
{
    listener_.FrameStarting();
    FrameView view = playback_.FrameStarts(frame);
    if (view.shown && frame + 1 < framePresented_.size())
        for (const std::uint32_t reading : listener_.ReadingsBetween(framePresented_[frame], framePresented_[frame + 1]))
            view.alsoShown.push_back({0, reading});
    return view;
}

bool ExportWorld::PeekMessage(ws::WindowMessage &message)
{
    if (!listener_.MustStop())
        return playback_.PeekMessage(message);
    message = ws::WindowMessage{};
    message.kind = ws::WindowMessage::Kind::Quit;
    return true;
}
