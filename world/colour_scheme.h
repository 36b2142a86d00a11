// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

struct InputState;

// The colour scheme that tints the scene: each step of the game keeps the
// scheme's entry as the tint of the next step's scene (texture environment
// modulate; see world/scene_step.h), and the on-screen text is drawn in the
// complementary colour of the entry as it is. F9 steps through the entries.

struct SchemeColour {
    double r;
    double g;
    double b;
    double a;
};

constexpr SchemeColour ColourScheme[] = {
    {1.0, 1.0, 0.85, 1.0},  // warm
    {1.0, 1.0, 1.0, 1.0},   // untinted, black text
    {0.5, 0.5, 1.0, 1.0},   // blue-grey
};
constexpr int ColourSchemeCount = sizeof(ColourScheme) / sizeof(ColourScheme[0]);
constexpr int InitialSchemeIndex = 1;
// The tint that leaves every texel as it is.
constexpr SchemeColour WhiteTint{1.0, 1.0, 1.0, 1.0};

constexpr bool IsWhite(const SchemeColour &tint)
{
    return tint.r == 1.0 && tint.g == 1.0 && tint.b == 1.0 && tint.a == 1.0;
}

// (1 - r, 1 - g, 1 - b, a) of entry `scheme`: the colour of on-screen text.
SchemeColour TextColour(int scheme);

// The colour-scheme action (F9, one-shot): releases itself from `input` so
// one press makes one change, then steps `scheme` to the next entry (1, 2, 0,
// 1, ...). Always true.
bool ActNextColourScheme(int &scheme, InputState &input);
