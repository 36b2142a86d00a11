// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/colour_scheme.h"

#include "common/held_actions.h"

// Derives on-screen text colour from a scheme entry without checking the index, so callers keep it
// within the table; the stepping action wraps its own.
SchemeColour TextColour(int scheme)
{
    const SchemeColour tint = ColourScheme[scheme];
    return {1.0 - tint.r, 1.0 - tint.g, 1.0 - tint.b, tint.a};
}

bool ActNextColourScheme(int &scheme, InputState &input)
{
    input.ReleaseAction(Code::ActNextColourScheme);
    scheme += 1;
    if (scheme > ColourSchemeCount - 1)
        scheme = 0;
    return true;
}
