// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/colour_scheme.h"

#include "common/held_actions.h"

// Holds the current scheme as one shared index, which SceneTint reads, TextColour reads through
// it, and ActNextColourScheme steps.
int SchemeIndex = InitialSchemeIndex;

SchemeColour SceneTint()
{
    return ColourScheme[SchemeIndex];
}

SchemeColour TextColour()
{
    const SchemeColour tint = SceneTint();
    // Warm (1, 1, 0.85) gives (0, 0, 0.15).
    return {1.0 - tint.r, 1.0 - tint.g, 1.0 - tint.b, tint.a};
}

bool ActNextColourScheme()
{
    Input.ReleaseAction(Code::ActNextColourScheme);
    SchemeIndex += 1;
    if (SchemeIndex > ColourSchemeCount - 1)
        SchemeIndex = 0;
    return true;
}
