// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/ini_lines.h"

#include <cctype>

namespace {

bool Space(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Where the library's search for one of `wanted` in `text` stops: at one of
// them, at a ';' after a space (a comment), or at the end. True when it
// stops at one of them; `at` is where.
bool Finds(std::string_view text, std::string_view wanted, std::size_t &at)
{
    bool afterSpace = false;
    for (at = 0; at < text.size(); ++at) {
        if (wanted.find(text[at]) != std::string_view::npos)
            return true;
        if (afterSpace && text[at] == ';')
            return false;
        afterSpace = Space(text[at]);
    }
    return false;
}

}  // namespace

bool IniLineCheck::Readable(std::string_view line, int number)
{
    // The library reads a line as a C string, after a byte-order mark on the first.
    line = line.substr(0, line.find('\0'));
    std::size_t start = number == 1 && line.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    std::size_t end = line.size();
    while (end > start && Space(line[end - 1]))
        --end;
    while (start < end && Space(line[start]))
        ++start;
    const std::string_view text = line.substr(start, end - start);

    if (text.empty() || text[0] == ';' || text[0] == '#')
        return true;
    if (continues_ && start > 0)
        return true;
    std::size_t at = 0;
    if (text[0] == '[') {
        if (!Finds(text.substr(1), "]", at))
            return false;
        continues_ = false;
        return true;
    }
    if (!Finds(text, "=:", at))
        return false;
    // An empty name leaves nothing for a following line to continue.
    continues_ = at > 0;
    return true;
}
