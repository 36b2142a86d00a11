// SPDX-License-Identifier: GPL-2.0-or-later
#include "assets/bmp_header.h"

#include <gtest/gtest.h>

#include "tests/assets/test_files.h"

namespace {
DibCheck Check(const std::vector<std::uint8_t> &bytes)
{
    return InspectDib(bytes.data(), bytes.size()).check;
}
}  // namespace

TEST(InspectDib, APictureOfMoreThanMaxBmpPixelsIsTooLargeWhateverItsShape)
{
    // Run-length data lets a small file declare them all; the bound is on
    // the pixel count, not on either side.
    struct Case {
        std::int32_t width, height;
        DibCheck check;
    };
    const Case cases[] = {
        {4096, 4096, DibCheck::Accepted},
        {4096, -4096, DibCheck::Accepted},
        {16777216, 1, DibCheck::Accepted},
        {4097, 4096, DibCheck::TooLarge},
        {4096, -4097, DibCheck::TooLarge},
        {16777217, 1, DibCheck::TooLarge},
        {16000, 16700, DibCheck::TooLarge},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EXPECT_EQ(Check(Rle8File(c.width, c.height)), c.check);
    }
}
