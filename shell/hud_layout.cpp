// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/hud_layout.h"

#include "shell/text_fit.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr Resolution DesignedView = {1024, 768};
constexpr int ScoreBottom = 10 + LineHeight;  // the score's line (Player::DrawScore)
constexpr int TimeBarMargin = 8;

// A designed spot, kept `scale` times as far from the frame's left and
// bottom edges as in the designed view.
TextSpot AboveBottom(TextSpot designed, Resolution frame, int scale)
{
    return {designed.x * scale, frame.height - scale * (DesignedView.height - designed.y)};
}

}  // namespace

HudLayout HudLayoutFor(bool atDesktop, Resolution view, int wantedScale)
{
    if (!atDesktop && wantedScale <= 1)
        return DesignedHud;
    const Resolution frame = atDesktop ? view
                                       : Resolution{std::min(view.width, DesignedView.width),
                                                    std::min(view.height, DesignedView.height)};
    const int hintWidth = LineWidth(std::strlen(LastSongHint));
    const int down = ScoreBottom + DesignedView.height - DesignedHud.firstSongHint.y;
    const int scale = ScaleThatFits(wantedScale, hintWidth, down, frame);
    const TextSpot cross = DesignedHud.crosshair;
    TextSpot newGame = AboveBottom(DesignedHud.newGameHint, frame, scale);
    newGame.x = std::max(0, std::min(newGame.x, frame.width - scale * LineWidth(std::strlen(NewGameHint))));
    return {
        newGame,
        AboveBottom(DesignedHud.lastSongHint, frame, scale),
        AboveBottom(DesignedHud.firstSongHint, frame, scale),
        {frame.width / 2 - scale * (DesignedView.width / 2 - cross.x),
         frame.height / 2 - scale * (DesignedView.height / 2 - cross.y)},
        scale,
    };
}

PlacedText TimeBarPlace(std::size_t glyphs, Resolution view, int wantedScale)
{
    const int scale =
        ScaleThatFits(wantedScale, TimeBarMargin + LineWidth(glyphs), LineHeight + 2 * TimeBarMargin, view);
    return {{TimeBarMargin * scale, view.height - scale * (LineHeight + TimeBarMargin)}, scale};
}
