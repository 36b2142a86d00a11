// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/time_bar_layout.h"

#include "world/text_fit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string SizeName(Resolution view)
{
    return std::to_string(view.width) + "x" + std::to_string(view.height);
}

TEST(TimeBarLayout, GrowsFromTheBottomEdgeAsFarAsItsTextFitsWithTheLineAboveTheText)
{
    struct Case {
        std::size_t glyphs;
        Resolution view;
        int wanted;
        int scale;
        int textX, textY;
    };
    const Case cases[] = {
        {40, {1024, 768}, 1, 1, 8, 728},     // the text where it always was
        {40, {2560, 1440}, 2, 2, 16, 1360},  // margins and text twice as large
        {40, {1024, 768}, 4, 1, 8, 728},     // 562 pixels wide at 1: twice that does not fit
        {40, {1366, 768}, 4, 2, 16, 688},
        {200, {640, 480}, 1, 1, 8, 440},     // too long even at 1: drawn at 1
    };
    for (const Case &c : cases) {
        const TimeBarLayout bar = TimeBarLayoutFor(c.glyphs, c.view, c.wanted);
        const std::string what = SizeName(c.view) + " at " + std::to_string(c.wanted);
        EXPECT_EQ(bar.scale, c.scale) << what;
        EXPECT_EQ(bar.textX, c.textX) << what;
        EXPECT_EQ(bar.textY, c.textY) << what;
        // The band runs across the whole view down to its bottom edge, and
        // holds the line, which ends above the text, and the text.
        EXPECT_EQ(bar.backdrop.x, 0) << what;
        EXPECT_EQ(bar.backdrop.width, c.view.width) << what;
        EXPECT_EQ(bar.backdrop.y + bar.backdrop.height, c.view.height) << what;
        EXPECT_GT(bar.line.y, bar.backdrop.y) << what;
        EXPECT_LT(bar.line.y + bar.line.height, bar.textY) << what;
        EXPECT_EQ(bar.line.x, c.textX) << what;
        EXPECT_EQ(bar.line.x + bar.line.width, c.view.width - c.textX) << what;
        // A press on the line, or just above or below it, reaches it; one on the text does not.
        EXPECT_TRUE(bar.reach.Holds(bar.line.x, bar.line.y)) << what;
        EXPECT_TRUE(bar.reach.Holds(0, bar.backdrop.y)) << what;
        EXPECT_TRUE(bar.reach.Holds(c.view.width - 1, bar.line.y + bar.line.height)) << what;
        EXPECT_FALSE(bar.reach.Holds(bar.textX, bar.textY + 2)) << what;
        EXPECT_FALSE(bar.reach.Holds(bar.line.x, bar.backdrop.y - 1)) << what;
    }
}

TEST(TimeBarLayout, ColumnsAndSharesOfTheLineGoBothWaysAndHoldAtItsEnds)
{
    const TimeBarLayout bar = TimeBarLayoutFor(40, {1024, 768}, 1);
    ASSERT_EQ(bar.line.x, 8);
    ASSERT_EQ(bar.line.width, 1008);
    struct Case {
        double share;
        int column;
    };
    const Case cases[] = {{0, 8}, {1, 1015}, {0.5, 512}, {-0.5, 8}, {2, 1015}};
    for (const Case &c : cases)
        EXPECT_EQ(LineColumnAt(bar, c.share), c.column) << c.share;
    EXPECT_EQ(ShareAtColumn(bar, 8), 0.0);
    EXPECT_EQ(ShareAtColumn(bar, 1015), 1.0);
    EXPECT_EQ(ShareAtColumn(bar, 0), 0.0);     // in the margin: the start
    EXPECT_EQ(ShareAtColumn(bar, 1023), 1.0);  // and the end
    for (int column = 8; column <= 1015; column += 97)
        EXPECT_EQ(LineColumnAt(bar, ShareAtColumn(bar, column)), column);
}

}  // namespace
