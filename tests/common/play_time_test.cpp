// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/play_time.h"

#include <gtest/gtest.h>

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

// Cutting instead of rounding keeps the text from running ahead of the time: 49858 ms gives
// 0:49.8, though 0:49.9 is nearer.
TEST(PlayTimeText, CutsToTenthsAndReadsBack)
{
    struct Case {
        std::uint32_t milliseconds;
        const char *text;
    };
    const Case cases[] = {
        {0, "0:00.0"},
        {49858, "0:49.8"},
        {59999, "0:59.9"},
        {60000, "1:00.0"},
        {65250, "1:05.2"},
        {4500000, "75:00.0"},
        {4294967295u, "71582:47.2"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(PlayTimeText(c.milliseconds), c.text);
        // What is shown, typed back, is the time or just before it.
        const auto back = ReadPlayTime(c.text);
        // A refusal must end the test here, as the next lines dereference the value.
        ASSERT_TRUE(back) << c.text;
        EXPECT_LE(*back, c.milliseconds);
        // The sum needs 64 bits: the longest time reads back as 4294967200, and adding 100 would
        // wrap in 32.
        EXPECT_GT(std::uint64_t{*back} + 100, c.milliseconds);
    }
}

}  // namespace
