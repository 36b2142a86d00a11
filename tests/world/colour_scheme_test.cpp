// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/colour_scheme.h"

#include "common/held_actions.h"

#include <gtest/gtest.h>

// From the start, F9 presses give blue-grey with dark-yellow text, then warm
// with dark-blue text, then white with black text, and round again.
TEST(ActNextColourScheme, CyclesTintAndComplementaryText)
{
    int scheme = InitialSchemeIndex;
    EXPECT_EQ(ColourScheme[scheme].b, 1.0);
    EXPECT_EQ(TextColour(scheme).r, 0.0);

    struct Step {
        int index;
        SchemeColour tint, text;
    };
    const Step steps[] = {
        {2, {0.5, 0.5, 1, 1}, {0.5, 0.5, 0, 1}},
        {0, {1, 1, 0.85, 1}, {0, 0, 0.15, 1}},
        {1, {1, 1, 1, 1}, {0, 0, 0, 1}},
        {2, {0.5, 0.5, 1, 1}, {0.5, 0.5, 0, 1}},
    };
    InputState input;
    for (const Step &step : steps) {
        EXPECT_TRUE(ActNextColourScheme(scheme, input));
        EXPECT_EQ(scheme, step.index);
        const SchemeColour tint = ColourScheme[scheme];
        const SchemeColour text = TextColour(scheme);
        EXPECT_EQ(tint.r, step.tint.r);
        EXPECT_EQ(tint.g, step.tint.g);
        EXPECT_EQ(tint.b, step.tint.b);
        EXPECT_EQ(tint.a, step.tint.a);
        EXPECT_DOUBLE_EQ(text.r, step.text.r);
        EXPECT_DOUBLE_EQ(text.g, step.text.g);
        EXPECT_DOUBLE_EQ(text.b, step.text.b);
        EXPECT_EQ(text.a, step.text.a);
    }
}

// One press, one change: the action takes itself out of the held actions.
TEST(ActNextColourScheme, ReleasesItselfSoAHeldKeyChangesOnce)
{
    InputState input;
    input.HoldAction(Code::ActForward);
    input.HoldAction(Code::ActNextColourScheme);
    int scheme = InitialSchemeIndex;
    ActNextColourScheme(scheme, input);
    EXPECT_EQ(input.HeldActions[0], Code::ActForward);
    EXPECT_EQ(input.HeldActions[1], NoAction);
}
