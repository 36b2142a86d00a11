// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/printable_text.h"

#include <cstdint>

namespace {

// The length of the valid UTF-8 sequence at the start of `text`, or 0 when
// it starts with a byte no valid sequence starts with there. Overlong forms,
// UTF-16 surrogates and code points past U+10FFFF are invalid.
std::size_t SequenceLength(std::string_view text, char32_t &codePoint)
{
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    std::size_t length = 0;
    char32_t lowest = 0;
    if (lead < 0x80)
        return codePoint = lead, 1;
    // C0 and C1 could only begin overlong forms, and 80 to BF only continue a sequence, so these
    // get 0, as does everything above F4.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, lowest = 0x80, codePoint = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, lowest = 0x800, codePoint = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, lowest = 0x10000, codePoint = lead & 0x07;
    else
        return 0;
    // Must come before the loop, which would otherwise read past the end of text cut off in
    // mid-sequence.
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        codePoint = codePoint << 6 | (byte(i) & 0x3F);
    }
    // The lead byte alone does not settle this: E0 80 80 decodes to 0, below 0x800, and F4 90 80
    // 80 to 0x110000.
    if (codePoint < lowest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

bool IsControl(char32_t codePoint)
{
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

void AppendEscaped(std::string &out, std::string_view bytes)
{
    constexpr char Hex[] = "0123456789ABCDEF";
    for (const char c : bytes) {
        // Unsigned, so the shift below gives an index from 0 to 15 even where char is signed.
        const auto b = static_cast<std::uint8_t>(c);
        out += "\\x";
        out += Hex[b >> 4];
        out += Hex[b & 0x0F];
    }
}

}  // namespace

std::string PrintableText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        char32_t codePoint = 0;
        const std::size_t length = SequenceLength(text, codePoint);
        // An invalid start uses up one byte only, so valid text right after it survives: E2 41
        // becomes \xE2 and then A. Taking at least one byte also guarantees that the loop ends.
        const std::size_t taken = length == 0 ? 1 : length;
        if (length == 0 || IsControl(codePoint))
            AppendEscaped(out, text.substr(0, taken));
        else
            out.append(text.substr(0, taken));
        text.remove_prefix(taken);
    }
    return out;
}
