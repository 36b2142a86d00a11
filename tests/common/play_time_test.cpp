// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/play_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Pins down both directions between play times as text and as milliseconds: text is read strictly
// or refused with no value, and the text made from a time must read back to that time or less than
// 100 ms below it.
TEST(ReadPlayTime, TakesSecondsOrMinutesAndSeconds)
{
    struct Case {
        const char *text;
        std::optional<std::uint32_t> milliseconds;  // none: refused
    };
    // A fraction counts by its place, so "12.05" is 12000 + 50 ms, and "1:05.25" is 60000 + 5000 +
    // 250 = 65250.
    const Case cases[] = {
        {"0", 0},
        {"12", 12000},
        {"12.5", 12500},
        {"12.05", 12050},
        {"0.001", 1},
        {"90", 90000},  // seconds alone may pass a minute
        {"1:05", 65000},
        {"1:05.25", 65250},
        {"0:59.999", 59999},
        {"75:00", 4500000},
        {"4294967.295", 4294967295u},  // the longest time there is
        {"71582:47.295", 4294967295u},
        {"4294967.296", std::nullopt},
        {"71582:47.296", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"1:60", std::nullopt},
        {"1:5", std::nullopt},
        {"1:005", std::nullopt},
        {"1:05:00", std::nullopt},
        {":05", std::nullopt},
        {"1:", std::nullopt},
        {"12.3456", std::nullopt},
        {"12.", std::nullopt},
        {".5", std::nullopt},
        {"1.2.3", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1e3", std::nullopt},
        {"", std::nullopt},
        {"ten", std::nullopt},
    };
    for (const Case &c : cases) {
        // The quotes make the empty text and the leading space visible in a failure.
        SCOPED_TRACE(std::string("'") + c.text + "'");
        EXPECT_EQ(ReadPlayTime(c.text), c.milliseconds);
    }
}

TEST(PlayTimeText, RoundsToItsDecimalsAndReadsBack)
{
    struct Case {
        std::uint32_t milliseconds;
        int decimals;
        const char *text;
    };
    const Case cases[] = {
        {0, 1, "0:00.0"},
        {49, 1, "0:00.0"},
        {50, 1, "0:00.1"},  // halves go up
        {49858, 1, "0:49.9"},
        {49858, 2, "0:49.86"},
        {49858, 3, "0:49.858"},
        {59949, 1, "0:59.9"},
        {59999, 1, "1:00.0"},  // the carry reaches the minutes
        {59995, 2, "1:00.00"},
        {59994, 2, "0:59.99"},
        {60000, 1, "1:00.0"},
        {65250, 1, "1:05.3"},
        {4500000, 1, "75:00.0"},
        {4294967295u, 1, "71582:47.3"},  // rounded past the longest time there is, without wrapping
        {4294967295u, 3, "71582:47.295"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PlayTimeText(c.milliseconds, c.decimals), c.text);
        // What is shown, typed back, is within half its last place of the time.
        const auto back = ReadPlayTime(c.text);
        if (!back)
            continue;  // only past the longest time
        const std::int64_t half = c.decimals == 1 ? 50 : c.decimals == 2 ? 5 : 0;
        EXPECT_LE(std::llabs(std::int64_t{*back} - c.milliseconds), half);
    }
}

// Two times a message sets against each other never read the same unless
// they are, and never the wrong way round.
TEST(DecimalsApart, TheFewestDecimalsThatTellTwoTimesApart)
{
    struct Case {
        std::uint32_t a;
        std::uint32_t b;
        int decimals;
    };
    const Case cases[] = {
        {49858, 50000, 1},  // 0:49.9, 0:50.0
        {49858, 49900, 2},  // 0:49.86, 0:49.90
        {49858, 49860, 3},  // the same to the hundredth
        {49858, 49858, 1},
        {59999, 60000, 3},  // both 1:00.0 and 1:00.00
        {12000, 12049, 2},
        {100, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b));
        EXPECT_EQ(DecimalsApart(c.a, c.b), c.decimals);
        EXPECT_EQ(DecimalsApart(c.b, c.a), c.decimals);
        const std::string a = PlayTimeText(c.a, c.decimals);
        const std::string b = PlayTimeText(c.b, c.decimals);
        EXPECT_EQ(a == b, c.a == c.b);
        // Same width here, so the texts sort as the times do.
        EXPECT_EQ(a < b, c.a < c.b);
    }
}

}  // namespace
