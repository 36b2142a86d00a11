// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/sound_request.h"

#include <gtest/gtest.h>
#include <vector>

// A slot goes to the handler bound at that moment; one requested while none is bound is not kept
// for later.
TEST(RequestSound, IsDroppedUntilBoundThenReachesTheHandler)
{
    BindSoundRequests({});
    RequestSound(9);  // must not crash or reach anything

    std::vector<int> played;
    BindSoundRequests([&](int slot) { played.push_back(slot); });
    RequestSound(9);
    RequestSound(12);
    // The lambda refers to the local vector, so it must not stay bound after the test.
    BindSoundRequests({});
    RequestSound(10);

    EXPECT_EQ(played, (std::vector<int>{9, 12}));
}
