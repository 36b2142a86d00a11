// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/outside_gate.h"

#include <cstdint>

// What a video's making hears from the outside gate: every clock reading the
// game takes and every frame start, and its one say, whether the game must
// stop now (the video cannot be finished).
class ExportListener {
public:
    virtual ~ExportListener() = default;
    virtual void ClockRead(std::uint32_t reading) = 0;
    virtual void FrameStarting() = 0;
    virtual bool MustStop() = 0;
};

// The playback's stand-ins with `listener` told of what passes; once it must
// stop, the game is handed a Quit. `listener` must outlive the run. One at a
// time.
OutsideCalls ExportCalls(const OutsideCalls &playback, ExportListener &listener);
