// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <string>

// How the command line and the settings name a starting size: "1024x768"
// names that row of the resolution table, "desktop" names DesktopRow.

// True, with `row` set, when `text` names one; false leaves `row` alone.
bool ResolutionRowNamed(const std::string &text, int &row);
