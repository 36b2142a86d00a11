// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/play_time.h"

#include <algorithm>
#include <cstdio>

namespace {

// Turns typed times into milliseconds and milliseconds back into text. Reading splits at the first
// colon, accepts only digits around an optional point, and returns an empty optional as soon as a
// piece does not fit. Writing rounds in whole units, and DecimalsApart compares the finished
// texts. Nothing is kept between calls.
constexpr std::uint64_t MaxMilliseconds = UINT32_MAX;

bool AllDigits(const std::string &text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// A whole number of plain digits, as long as it stays within the range
// times can take at all.
std::optional<std::uint64_t> Whole(const std::string &text)
{
    if (!AllDigits(text))
        return std::nullopt;
    std::uint64_t number = 0;
    for (const char digit : text) {
        number = number * 10 + std::uint64_t(digit - '0');
        // Checked after each digit, so the value is still within 32 bits before the next
        // multiplication and cannot wrap, however long the text.
        if (number > MaxMilliseconds)
            return std::nullopt;
    }
    return number;
}

// "12" or "12.345": milliseconds.
std::optional<std::uint64_t> Seconds(const std::string &text)
{
    const std::size_t point = text.find('.');
    const auto whole = Whole(text.substr(0, point));
    if (!whole)
        return std::nullopt;
    std::uint64_t fraction = 0;
    if (point != std::string::npos) {
        std::string decimals = text.substr(point + 1);
        // AllDigits refuses an empty string, so "12." fails here.
        if (!AllDigits(decimals) || decimals.size() > 3)
            return std::nullopt;
        // Zeros on the right make the decimals count as milliseconds: "5" becomes "500", "25"
        // becomes "250".
        decimals.append(3 - decimals.size(), '0');
        fraction = *Whole(decimals);
    }
    return *whole * 1000 + fraction;
}

}  // namespace

std::optional<std::uint32_t> ReadPlayTime(const std::string &text)
{
    const std::size_t colon = text.find(':');
    std::uint64_t milliseconds = 0;
    if (colon == std::string::npos) {
        const auto seconds = Seconds(text);
        if (!seconds)
            return std::nullopt;
        milliseconds = *seconds;
    } else {
        const auto minutes = Whole(text.substr(0, colon));
        const std::string rest = text.substr(colon + 1);
        // Two digits of seconds: "1:5" could mean 1:05 or 1:50.
        const bool twoDigits = rest.size() == 2 || (rest.size() > 2 && rest[2] == '.');
        const auto seconds = twoDigits ? Seconds(rest) : std::nullopt;
        if (!minutes || !seconds || *seconds >= 60000)
            return std::nullopt;
        milliseconds = *minutes * 60000 + *seconds;
    }
    if (milliseconds > MaxMilliseconds)
        return std::nullopt;
    return static_cast<std::uint32_t>(milliseconds);
}

std::string PlayTimeText(std::uint32_t milliseconds, int decimals)
{
    decimals = std::clamp(decimals, 1, 3);
    const std::uint64_t perUnit = decimals == 1 ? 100 : decimals == 2 ? 10 : 1;
    const std::uint64_t perSecond = 1000 / perUnit;
    // Adding half a unit rounds to the nearest, in 64 bits so the largest input cannot wrap. With
    // one decimal, 59960 gives 600 units, which is 60 seconds and prints as 1:00.0.
    const std::uint64_t units = (std::uint64_t{milliseconds} + perUnit / 2) / perUnit;
    const std::uint64_t seconds = units / perSecond;
    char text[32];
    std::snprintf(text, sizeof text, "%llu:%02llu.%0*llu", static_cast<unsigned long long>(seconds / 60),
                  static_cast<unsigned long long>(seconds % 60), decimals,
                  static_cast<unsigned long long>(units % perSecond));
    return text;
}

int DecimalsApart(std::uint32_t a, std::uint32_t b)
{
    // Three decimals need no comparison, since they show every millisecond. 49860 and 49900 both
    // read 0:49.9 at one decimal but differ at two, giving 2.
    for (int decimals = 1; decimals < 3; ++decimals)
        if (PlayTimeText(a, decimals) != PlayTimeText(b, decimals))
            return decimals;
    return a == b ? 1 : 3;
}
