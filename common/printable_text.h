// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <string>
#include <string_view>

// Text from outside (a file's name, a settings line, an argument) made safe
// to print on a terminal, so a hostile name cannot move the cursor, retitle
// the window or hide what comes after it. Valid UTF-8 is kept as it is;
// each byte of an invalid sequence, of a control character (C0, DEL, and
// the C1 controls U+0080-U+009F, which some terminals obey) and NUL is
// shown as \xNN, upper-case hex. A backslash is kept: the escapes are for
// the eye, not to be read back. Pure logic.
std::string PrintableText(std::string_view text);
