// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/printable_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

// Feeds PrintableText a table of byte strings and compares the whole result: well-formed UTF-8
// passes unchanged, while control characters and each byte of a malformed sequence become a
// backslash, an x and two uppercase hex digits.
TEST(PrintableText, KeepsValidTextAndEscapesEveryByteATerminalCouldObey)
{
    struct Case {
        const char *what;
        // A std::string with its own length, so the NUL row keeps all 6 bytes; a plain char
        // pointer would end after the 8.
        std::string text;
        std::string printed;
    };
    // U+009B is valid UTF-8 yet both its bytes are escaped, while U+00A0 stays. Its literal is
    // split before 2J because a hex escape would swallow the 2.
    const Case cases[] = {
        {"plain ASCII", "/home/ann/my demo.demo", "/home/ann/my demo.demo"},
        {"a backslash", "a\\b", "a\\b"},
        {"nothing", "", ""},
        {"two, three and four byte UTF-8", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xAE", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xAE"},
        {"the highest code point", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
        {"NUL", "8\0junk"s, "8\\x00junk"},
        {"ESC starting a colour", "\x1B[31mred", "\\x1B[31mred"},
        {"line break, return, tab, bell", "a\nb\rc\td\a", "a\\x0Ab\\x0Dc\\x09d\\x07"},
        {"DEL", "x\x7Fy", "x\\x7Fy"},
        {"C1 CSI as UTF-8", "\xC2\x9B" "2J", "\\xC2\\x9B2J"},
        {"the first code point past C1", "\xC2\xA0", "\xC2\xA0"},
        {"a lone continuation byte", "a\x80z", "a\\x80z"},
        {"a Latin-1 byte", "caf\xE9.demo", "caf\\xE9.demo"},
        {"a sequence cut short", "\xE2\x82", "\\xE2\\x82"},
        {"a sequence broken by ASCII", "\xE2\x82z", "\\xE2\\x82z"},
        {"overlong slash", "\xC0\xAF", "\\xC0\\xAF"},
        {"overlong three bytes", "\xE0\x80\xAF", "\\xE0\\x80\\xAF"},
        {"a UTF-16 surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
        {"bytes no sequence starts with", "\xF8\xFF", "\\xF8\\xFF"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PrintableText(c.text), c.printed) << c.what;
}

}  // namespace
