// SPDX-License-Identifier: GPL-2.0-or-later
#include "demo/bar_pointer.h"

#include <gtest/gtest.h>

namespace {

using Kind = ws::WindowMessage::Kind;

ws::WindowMessage Mouse(Kind kind, int x, int y)
{
    ws::WindowMessage message;
    message.kind = kind;
    message.x = x;
    message.y = y;
    return message;
}

// The bar of a 1024 x 768 view: its line runs from column 8 to 1015.
class BarPointerTest : public ::testing::Test {
protected:
    TimeBarLayout bar = TimeBarLayoutFor(40, {1024, 768}, 1);
    int onLine = bar.line.y + 1;
    // GoogleTest builds a new fixture for each test, so a drag left held in one test cannot reach
    // the next.
    BarPointer pointer;
};

TEST_F(BarPointerTest, APressOnTheLineSeeksAndTheDragFollowsUntilTheButtonComesUp)
{
    EXPECT_EQ(pointer.Take(Mouse(Kind::MouseMove, 512, onLine), bar, 0), std::nullopt) << "no button: no seek";
    EXPECT_EQ(pointer.Take(Mouse(Kind::LeftButtonDown, 8, onLine), bar, 0), 0.0);
    EXPECT_TRUE(pointer.Dragging());
    // Column 512 lies (512 - 8) / (1015 - 8) = 504 / 1007, about 0.5005, along the line, hence the
    // tolerance. Row 100 shows that only the column counts once a drag is held.
    EXPECT_NEAR(*pointer.Take(Mouse(Kind::MouseMove, 512, 100), bar, 0), 0.5, 0.001) << "dragged off the bar";
    EXPECT_EQ(pointer.Take(Mouse(Kind::MouseMove, 2000, onLine), bar, 0), 1.0) << "held at the end";
    EXPECT_EQ(pointer.Take(Mouse(Kind::LeftButtonUp, 1015, onLine), bar, 0), std::nullopt);
    EXPECT_FALSE(pointer.Dragging());
    EXPECT_EQ(pointer.Take(Mouse(Kind::MouseMove, 300, onLine), bar, 0), std::nullopt);
}

TEST_F(BarPointerTest, APressOffTheLineOrOnTheTextSeeksNothing)
{
    // Column 512 is within the line's span, so only the row can be what refuses the press.
    for (const int y : {bar.reach.y - 1, bar.textY + 4, 10}) {
        EXPECT_EQ(pointer.Take(Mouse(Kind::LeftButtonDown, 512, y), bar, 0), std::nullopt) << y;
        EXPECT_FALSE(pointer.Dragging());
        // A refused press must leave no drag behind, or this move along the line would seek.
        EXPECT_EQ(pointer.Take(Mouse(Kind::MouseMove, 600, onLine), bar, 0), std::nullopt) << y;
    }
}

// A window taller than the mode's view holds the view at its bottom.
TEST_F(BarPointerTest, AWindowTallerThanTheViewHasTheBarAtItsBottom)
{
    // The last argument moves the bar 100 rows down the window, so the same press now falls above
    // it.
    EXPECT_EQ(pointer.Take(Mouse(Kind::LeftButtonDown, 8, onLine), bar, 100), std::nullopt);
    EXPECT_EQ(pointer.Take(Mouse(Kind::LeftButtonDown, 8, onLine + 100), bar, 100), 0.0);
}

}  // namespace
