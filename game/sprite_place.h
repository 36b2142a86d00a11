// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Where a sprite's picture goes (a ball's or the shot's): its centre in the
// world frame.
struct SpritePlace {
    double x = 0, y = 0, z = 0;
};
