// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/picture_fit.h"

#include <gtest/gtest.h>

namespace {

struct Fit {
    int width, height, boxWidth, boxHeight;
    PictureRect expected;
};

// A frame wider than the picture gets bars left and right, a taller one bars
// above and below; the same shape fills it; every side and offset is even.
TEST(FitInside, KeepsTheShapeWithBarsWhereItDiffers)
{
    const Fit fits[] = {
        {1680, 1050, 1280, 720, {64, 0, 1152, 720}},   // 16:10 in 16:9: wider
        {1680, 1050, 1024, 1024, {0, 192, 1024, 640}},  // in a square: taller
        {640, 480, 320, 120, {80, 0, 160, 120}},
        {640, 480, 160, 320, {0, 100, 160, 120}},
        {1024, 768, 1024, 768, {0, 0, 1024, 768}},      // the same shape and size
        {1024, 768, 512, 384, {0, 0, 512, 384}},        // the same shape, smaller
        {800, 600, 333, 251, {0, 0, 332, 250}},         // odd sides rounded down
        {1680, 1050, 100, 100, {0, 18, 100, 62}},       // 62.5 rounded to even
        {0, 480, 160, 120, {0, 0, 0, 0}},               // nothing to fit
    };
    for (const Fit &fit : fits) {
        SCOPED_TRACE(testing::Message() << fit.width << "x" << fit.height << " in " << fit.boxWidth << "x"
                                        << fit.boxHeight);
        const PictureRect rect = FitInside(fit.width, fit.height, fit.boxWidth, fit.boxHeight);
        EXPECT_EQ(rect.x, fit.expected.x);
        EXPECT_EQ(rect.y, fit.expected.y);
        EXPECT_EQ(rect.width, fit.expected.width);
        EXPECT_EQ(rect.height, fit.expected.height);
    }
}

}  // namespace
