// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <optional>

// A game pad while a demo plays: each of its buttons stands for one of the
// viewer's keys (viewer_controls.h), whatever the game's settings give the
// button. Plain logic.
//   A                          Space: pause / go on
//   right / left shoulder      Right / Left: 5 s forward / back
//   right / left trigger       Up / Down: twice / half the speed
//   D-pad right / left         . / ,: while paused, one frame forward / back

// The viewer's key (a virtual key code) for pad button `button` (a pad
// button number, common/pad_controls.h); none for a button the viewer
// leaves alone.
std::optional<int> ViewerKeyOfPadButton(int button);
