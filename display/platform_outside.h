// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/outside_gate.h"

#include <memory>

// The platform's own outside world, as play takes it: SDL's millisecond
// counter for the game's clock and the pads', the system calendar, the
// window system's message queue (messages leave it clamped: ClampToGate) and
// its modal Yes/No box, where Return answers Yes, Escape answers No and a box
// that cannot be shown answers Yes. A frame start asks nothing of it.
// The entry point stands it in the gate for play and puts the demo modes in
// front of it; the benchmark and the tests that open windows do the same.
// It holds no state of its own: the window system's stays process-wide.
std::unique_ptr<OutsideWorld> MakePlatformOutside();
