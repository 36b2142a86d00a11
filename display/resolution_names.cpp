// SPDX-License-Identifier: GPL-2.0-or-later
#include "display/resolution_names.h"

#include "display/display_modes.h"

// Spells out each table row as text and compares whole strings, so "1024X768" or "1024 x 768"
// matches nothing; of equal rows the first wins.
bool ResolutionRowNamed(const std::string &text, int &row)
{
    if (text == "desktop") {
        row = DesktopRow;
        return true;
    }
    for (int i = 0; i < ResolutionCount; ++i) {
        const Resolution size = ResolutionTable[i];
        if (text == std::to_string(size.width) + "x" + std::to_string(size.height)) {
            row = i;
            return true;
        }
    }
    return false;
}
