// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/hud_layout.h"

namespace {

constexpr Resolution DesignedView = {1024, 768};

// A designed spot, kept as far from the bottom edge as in the designed view.
TextSpot AboveBottom(TextSpot designed, Resolution view)
{
    return {designed.x, view.height - (DesignedView.height - designed.y)};
}

}  // namespace

HudLayout HudLayoutFor(bool atDesktop, Resolution view)
{
    if (!atDesktop)
        return DesignedHud;
    const TextSpot cross = DesignedHud.crosshair;
    return {
        AboveBottom(DesignedHud.newGameHint, view),
        AboveBottom(DesignedHud.lastSongHint, view),
        AboveBottom(DesignedHud.firstSongHint, view),
        {view.width / 2 - (DesignedView.width / 2 - cross.x), view.height / 2 - (DesignedView.height / 2 - cross.y)},
    };
}
