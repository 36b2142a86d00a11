// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// A windowed game window with a current GL context for tests that draw: it
// goes through the same opening path as the game (fixed render state and
// perspective projection included) and closes in the destructor.
struct GlTestWindow {
    explicit GlTestWindow(int width = 256, int height = 256);
    ~GlTestWindow();
    GlTestWindow(const GlTestWindow &) = delete;
    GlTestWindow &operator=(const GlTestWindow &) = delete;

    bool opened = false;
};
