// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <string_view>

// Which lines of a settings text the INI library (inih) can read, by its own
// rules as it is built: a blank line or one starting with ';' or '#' is a
// comment, '[' opens a section that a ']' must close, a setting needs '=' or
// ':' after its name, ';' after a space starts a comment inside a line, and
// an indented line after a setting continues that setting. The library names
// only the first line it cannot read; this check finds every one in the same
// pass. Pure logic.
class IniLineCheck {
public:
    // Whether the library reads `line` (without its line break), the
    // `number`th of the text counted from 1. Call it for every line the
    // library is given, in order, and not for the lines kept from it.
    bool Readable(std::string_view line, int number);

private:
    bool continues_ = false;  // an indented line now continues the last setting
};
