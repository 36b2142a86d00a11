// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Where a picture of one shape goes inside a frame of another without being
// stretched: as large as fits, centred, with bars where the shapes differ.
// Sides and offsets are even, as encoders that halve colour's resolution
// want. Pure logic.
struct PictureRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A `width` x `height` picture fitted inside a `boxWidth` x `boxHeight` frame.
PictureRect FitInside(int width, int height, int boxWidth, int boxHeight);
