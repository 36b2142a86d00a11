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
    return playback_.FrameStarts(frame);
}

bool ExportWorld::PeekMessage(ws::WindowMessage &message)
{
    if (!listener_.MustStop())
        return playback_.PeekMessage(message);
    message = ws::WindowMessage{};
    message.kind = ws::WindowMessage::Kind::Quit;
    return true;
}
