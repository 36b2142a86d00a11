// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstdint>
#include <vector>

// A picture the game drew, as read back from its drawing surface: RGBA
// bytes, four to a pixel, rows from the bottom up as OpenGL keeps them. A
// screenshot and a video frame are both made from one.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // empty when there was no memory for it
};
