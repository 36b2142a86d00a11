// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/export_gate.h"

namespace {

// The gate takes plain functions, so they find their run here.
struct ExportRun {
    OutsideCalls playback;
    ExportListener *listener = nullptr;
};
ExportRun Run;

std::uint32_t ExportClock()
{
    const std::uint32_t reading = Run.playback.clock();
    Run.listener->ClockRead(reading);
    return reading;
}

// Sound for the frame is made before the playback counts it, so a sound the
// frame starts begins at the frame's own time.
void ExportFrameStarts()
{
    Run.listener->FrameStarting();
    Run.playback.frameStarts();
}

bool ExportPeekMessage(ws::WindowMessage &message)
{
    if (!Run.listener->MustStop())
        return Run.playback.peekMessage(message);
    message = ws::WindowMessage{};
    message.kind = ws::WindowMessage::Kind::Quit;
    return true;
}

}  // namespace

OutsideCalls ExportCalls(const OutsideCalls &playback, ExportListener &listener)
{
    Run.playback = playback;
    Run.listener = &listener;
    OutsideCalls calls = playback;
    calls.clock = ExportClock;
    calls.frameStarts = ExportFrameStarts;
    calls.peekMessage = ExportPeekMessage;
    return calls;
}
