// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/hud_layout.h"

#include "world/text_fit.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr Resolution PlacedView = {1024, 768};
constexpr int ScoreBottom = 10 + LineHeight;  // the score's line (Player::DrawScore)

// A spot of TableHud, kept `scale` times as far from the frame's left and
// bottom edges as in the 1024 x 768 view it was placed in.
TextSpot AboveBottom(TextSpot placed, Resolution frame, int scale)
{
    return {placed.x * scale, frame.height - scale * (PlacedView.height - placed.y)};
}

}  // namespace

HudLayout HudLayoutFor(bool atDesktop, Resolution view, int wantedScale)
{
    if (!atDesktop && wantedScale <= 1)
        return TableHud;
    const Resolution frame = atDesktop ? view
                                       : Resolution{std::min(view.width, PlacedView.width),
                                                    std::min(view.height, PlacedView.height)};
    const int hintWidth = LineWidth(std::strlen(LastSongHint));
    const int down = ScoreBottom + PlacedView.height - TableHud.firstSongHint.y;
    const int scale = ScaleThatFits(wantedScale, hintWidth, down, frame);
    const TextSpot cross = TableHud.crosshair;
    TextSpot newGame = AboveBottom(TableHud.newGameHint, frame, scale);
    newGame.x = std::max(0, std::min(newGame.x, frame.width - scale * LineWidth(std::strlen(NewGameHint))));
    return {
        newGame,
        AboveBottom(TableHud.lastSongHint, frame, scale),
        AboveBottom(TableHud.firstSongHint, frame, scale),
        {frame.width / 2 - scale * (PlacedView.width / 2 - cross.x),
         frame.height / 2 - scale * (PlacedView.height / 2 - cross.y)},
        scale,
    };
}
