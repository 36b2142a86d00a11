// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// A dark, see-through rectangle behind a text, so it reads over any scene.

constexpr double TextBackdropOpacity = 0.65;

// Darkens the rectangle of `width` x `height` pixels whose top-left corner is
// at pixel (x, y) from the screen's top-left, in the pixels of the current
// display mode as PrintText places text. Needs a current GL context; leaves
// the enabled capabilities, the colour and the matrices as it found them and
// the viewport and perspective the window's (RestoreView).
void DrawTextBackdrop(int x, int y, int width, int height);
