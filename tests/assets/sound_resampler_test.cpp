// SPDX-License-Identifier: GPL-2.0-or-later
#include "assets/sound_resampler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SoundResampler, TheBestBandLimitedSincIsChosen)
{
    struct Case {
        std::vector<std::string> names;  // as a device lists them
        int chosen;
    };
    const Case cases[] = {
        // OpenAL Soft 1.19
        {{"Nearest", "Linear", "Cubic", "11th order Sinc", "23rd order Sinc"}, 4},
        // 1.20 to 1.23: a fast kind of each order
        {{"Nearest", "Linear", "Cubic", "11th order Sinc (fast)", "11th order Sinc", "23rd order Sinc (fast)",
          "23rd order Sinc"},
         6},
        {{"23rd order Sinc", "23rd order Sinc (fast)", "11th order Sinc"}, 0},
        // 1.24: a longer one, listed anywhere
        {{"Nearest", "47th order Sinc", "Linear", "23rd order Sinc"}, 1},
        {{"11th order Sinc (fast)"}, 0},
        // Nothing band-limited: the device's default stays.
        {{"Nearest", "Linear", "Cubic Spline", "4-point Gaussian"}, -1},
        {{"Point", "Linear", "4-point Sinc", "8-point Sinc"}, -1},
        {{"", "order Sinc", "Sinc"}, -1},
        {{}, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.names));
        EXPECT_EQ(BestBandLimitedResampler(c.names), c.chosen);
    }
}

}  // namespace
