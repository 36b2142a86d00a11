// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/build_config.h"
#include "common/picture_fit.h"

// The selectable display modes and the current one. The tables are fixed;
// the indices and the full-screen flag live for the whole process and
// survive every re-opening of the window.

struct Resolution {
    int width;
    int height;
};

// The optimised configuration offers only the first three rows and starts at 1024 x 768.
constexpr Resolution ResolutionTable[] = {
    {640, 480},
    {800, 600},
    {1024, 768},
    {1680, 1050},
};
constexpr int ResolutionCount = IsRelease10 ? 3 : 4;
constexpr int InitialResolutionIndex = IsRelease10 ? 2 : 3;
// The row after the table's: full screen at the desktop's own size, offered
// only to a game started there (`--resolution desktop`).
constexpr int DesktopRow = ResolutionCount;

// How many times larger than at scale 1 every text is drawn (text_scale,
// --text-scale): 1 to 4.
constexpr int MinTextScale = 1;
constexpr int MaxTextScale = 4;
// The scale at the desktop's size when none is asked for: the whole number
// nearest the desktop's height over this one (the height the texts were
// placed for), so that a text takes about the share of the height it takes
// there.
constexpr int TextScaleUnitHeight = 768;

constexpr int ColourDepthTable[] = {16, 32};
constexpr int ColourDepthCount = sizeof(ColourDepthTable) / sizeof(ColourDepthTable[0]);
constexpr int InitialColourDepthIndex = 1;

// Depth-buffer bits of the pixel-format request (16 in the optimised configuration).
constexpr int DepthBufferBits = IsRelease10 ? 16 : 24;

struct DisplayModeState {
    int ResolutionIndex = InitialResolutionIndex;
    int ColourDepthIndex = InitialColourDepthIndex;
    bool FullScreen = true;
    // A video of another size than the rows': the game draws each row's
    // shape at the size it takes inside the video's frame (0 x 0: the row's own).
    Resolution DrawnInside = {0, 0};
    // Started at DesktopRow: F1 steps through the table and back to it.
    bool DesktopOffered = false;
    // The desktop's size, learnt when a window opens at DesktopRow.
    Resolution Desktop = {0, 0};

    // The text scale asked for; 0: none, the default for the mode.
    int TextScale = 0;

    bool AtDesktop() const { return ResolutionIndex == DesktopRow; }
    Resolution CurrentResolution() const
    {
        const Resolution row = AtDesktop() ? Desktop : ResolutionTable[ResolutionIndex];
        if (DrawnInside.width <= 0 || DrawnInside.height <= 0)
            return row;
        const PictureRect fitted = FitInside(row.width, row.height, DrawnInside.width, DrawnInside.height);
        return {fitted.width, fitted.height};
    }
    // The scale the texts are wanted at in the current mode: the one asked
    // for or, at the desktop's size, the nearest whole number to its height
    // over TextScaleUnitHeight (within 1 to 4); at the table's rows 1.
    int WantedTextScale() const
    {
        if (TextScale > 0)
            return TextScale;
        if (!AtDesktop())
            return MinTextScale;
        const int nearest = (Desktop.height + TextScaleUnitHeight / 2) / TextScaleUnitHeight;
        return nearest < MinTextScale ? MinTextScale : nearest > MaxTextScale ? MaxTextScale : nearest;
    }
    int CurrentColourDepth() const { return ColourDepthTable[ColourDepthIndex]; }
    // Steps to the next row / entry, wrapping to the first after the last.
    void NextResolution() { ResolutionIndex = (ResolutionIndex + 1) % (ResolutionCount + (DesktopOffered ? 1 : 0)); }
    void NextColourDepth() { ColourDepthIndex = (ColourDepthIndex + 1) % ColourDepthCount; }
};

extern DisplayModeState DisplayMode;
