// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/action_names.h"
#include "common/virtual_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Looks each entry of NamedActions up by its own name, then tries names that must give NoAction,
// such as an empty one, one in another case or one with a trailing space.
TEST(ActionNames, EveryActionAKeyCanHoldHasOneName)
{
    std::set<ActionCode> codes;
    for (int i = 0; i < NamedActionCount; ++i) {
        EXPECT_EQ(ActionForName(NamedActions[i].name), NamedActions[i].code) << NamedActions[i].name;
        codes.insert(NamedActions[i].code);
    }
    // The set drops repeats, so this counts distinct codes, not table entries.
    EXPECT_EQ(codes.size(), 19u);
    EXPECT_EQ(ActionForName("walk_forward"), Code::ActForward);
    EXPECT_EQ(ActionForName("next_colour_scheme"), Code::ActNextColourScheme);
    for (const char *name : {"", "Walk_Forward", "create_window", "intro_music", "fire "})
        EXPECT_EQ(ActionForName(name), NoAction) << name;
}

}  // namespace
