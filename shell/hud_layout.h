// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "display/display_modes.h"

// Where the heads-up display's texts go, in pixels from the view's top-left
// corner (the score places itself, at the top left: Player::DrawScore).

struct TextSpot {
    int x;
    int y;
};

struct HudLayout {
    TextSpot newGameHint;
    TextSpot lastSongHint;
    TextSpot firstSongHint;
    TextSpot crosshair;
};

// The positions the texts were placed at for a 1024 x 768 view, used as they
// are at every row of the table (at 640 x 480 the hints fall below the
// bottom edge: docs/QUIRKS.md).
constexpr HudLayout DesignedHud = {{320, 730}, {0, 730}, {0, 700}, {501, 373}};

// The table's rows get DesignedHud. At the desktop's size (`atDesktop`) the
// same texts keep their places relative to the view of 1024 x 768 they were
// placed in: the crosshair as far from the centre (where the shot flies), the
// hints as far above the bottom edge, so they stay on screen at any size.
HudLayout HudLayoutFor(bool atDesktop, Resolution view);
