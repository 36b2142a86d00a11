// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstdint>

// The four stone walls of the arena, 1000 units long, from y = -10 to 50,
// as client-side arrays for one glDrawElements call. The stone repeats 15
// times along each wall and twice up it. Every triangle winds
// counter-clockwise seen from outside, so from inside only back faces show.
// There is no floor or roof here.

constexpr int WallPointCount = 8;
constexpr int WallIndexCount = 24;

constexpr double WallVertices[WallPointCount * 3] = {
    -500, 50, 500,    //
    500, 50, 500,     //
    -500, -10, 500,   //
    500, -10, 500,    //
    -500, 50, -500,   //
    500, 50, -500,    //
    -500, -10, -500,  //
    500, -10, -500,   //
};

constexpr double WallTexCoords[WallPointCount * 2] = {
    0, 0,   //
    15, 0,  //
    0, 2,   //
    15, 2,  //
    15, 0,  //
    0, 0,   //
    15, 2,  //
    0, 2,   //
};

constexpr std::uint8_t WallIndices[WallIndexCount] = {
    1, 0, 2, 1, 2, 3,  // z = 500
    6, 4, 5, 7, 6, 5,  // z = -500
    2, 0, 4, 6, 2, 4,  // x = -500
    5, 1, 7, 1, 3, 7,  // x = 500
};

// Draws the walls from the arrays above with the stone texture bound. Inside
// a display list the draw call copies the arrays into it (client state itself
// acts at once and is not recorded).
void DrawArenaWalls();
