// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Degrees to radians as the game has always turned them: 3.14159 / 180, not
// pi / 180. Headings, sprites and the shot all share this factor, so a yaw of
// 90 is a hair short of a right angle everywhere alike.
constexpr double DegreeFactor = 0.017453277777777776;
