// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstdint>
#include <vector>

// A finished picture read back from the window's drawing surface, for a
// video: RGBA bytes, rows from the bottom up as GL keeps them. The size is
// the drawable's real one.
struct PresentedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Reads the back buffer before it is presented (ws::PresentationWatcher).
// Needs the current GL context; sets the pack alignment to 4 and no row
// length or skips, as the screenshot leaves them.
PresentedPicture ReadPresentedPicture();
