// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "display/display_modes.h"

// Where the heads-up display's texts go, in pixels from the view's top-left
// corner (the score places itself, at the top left: Player::DrawScore), and
// how large they are drawn.

// The hint texts of the heads-up display and its crosshair.
constexpr const char *NewGameHint = "Press [F4] for a new game";
constexpr const char *LastSongHint = "-> Very End  of song list";
constexpr const char *FirstSongHint = "<- Begininng of song list";
constexpr const char *Crosshair = "+";

struct TextSpot {
    int x;
    int y;
};

struct HudLayout {
    TextSpot newGameHint;
    TextSpot lastSongHint;
    TextSpot firstSongHint;
    TextSpot crosshair;
    // Every text's glyphs are drawn this many times their size, and the
    // score's places (given at scale 1) are multiplied by it.
    int scale = 1;
};

// The positions the texts were placed at for a 1024 x 768 view, used as they
// are at every row of the table (at 640 x 480 the hints fall below the
// bottom edge: docs/QUIRKS.md).
constexpr HudLayout TableHud = {{320, 730}, {0, 730}, {0, 700}, {501, 373}};

// The table's rows at scale 1 get TableHud. Otherwise the texts keep
// their places relative to the frame they were placed in, every distance
// `scale` times as far: the crosshair from the frame's centre (the same point
// of its glyph over the point the shot flies to), the hints from its bottom
// edge and the score from its top. At the desktop's size the frame is the
// view; at a row of the table, the 1024 x 768 view the texts were placed in, cut to the
// screen, so the texts stay where they were while all of them fit. The
// scale drawn is the largest up to `wantedScale` at which a hint fits across
// the frame and the score and the hints fit down it without meeting, and
// the new-game hint moves left as far as it must to end inside it.
HudLayout HudLayoutFor(bool atDesktop, Resolution view, int wantedScale = 1);
