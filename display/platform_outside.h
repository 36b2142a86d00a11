// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/outside_gate.h"

#include <memory>

// The platform's own outside world, as play takes it: SDL's millisecond
// counter for the game's clock and the pads', the system calendar, the
// window system's message queue (messages leave it clamped: ClampToGate) and
// its modal boxes: a Yes/No box, where Return answers Yes, Escape answers No
// and a box that cannot be shown answers Yes, and an OK box. No box waits for
// a person against a request to close the game: SIGTERM or a window's close
// button ends it at once (answered Yes) and the request comes next from the
// queue, a Close message. No box is tried with no display, and none while
// the window system draws for a video. A frame start asks nothing of it. The
// pace is the display's: common/step_pace.h's rule over the refresh rate the
// window's display reports.
// The entry point stands it in the gate for play and puts the demo modes in
// front of it; the benchmark and the tests that open windows do the same.
// It holds no state of its own: the window system's stays process-wide.
std::unique_ptr<OutsideWorld> MakePlatformOutside();
