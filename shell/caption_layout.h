// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "assets/story_captions.h"
#include "display/display_modes.h"
#include "shell/hud_layout.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Where a caption of the story goes: at most two lines, each centred, near
// the bottom of the view on a dark backdrop, above the band the demo
// viewer's time bar takes and above the new-game hint where that would meet
// it. Pixels from the view's top-left corner.

constexpr int MostCaptionLines = 2;

// `text` broken between words into lines of at most `perLine` characters;
// a word longer than a line is cut at the line's end.
std::vector<std::string> WrapWords(const std::string &text, std::size_t perLine);

// The characters a caption's line holds across `view` at `scale`.
std::size_t CaptionLineGlyphs(Resolution view, int scale);

// The largest scale from 1 to `wantedScale` at which every one of `captions`
// wraps into MostCaptionLines lines across `view`, so the captions of one
// story keep one size; 1 when none does.
int CaptionScale(const std::vector<Caption> &captions, Resolution view, int wantedScale);

struct TextBand {
    int top;
    int bottom;  // just below it
};

struct CaptionLayout {
    int scale = 1;
    std::vector<std::string> lines;  // at most MostCaptionLines
    std::vector<TextSpot> spots;     // each line's top-left corner
    TextSpot backdrop;               // the backdrop's top-left corner
    int backdropWidth = 0;
    int backdropHeight = 0;
};

// `text` laid out at `scale` across `view`, kept above `avoid` (the
// new-game hint's lines) when it would meet it. Lines past the second are
// left out.
CaptionLayout CaptionLayoutFor(const std::string &text, Resolution view, int scale,
                               std::optional<TextBand> avoid = std::nullopt);
