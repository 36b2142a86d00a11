#include "common/action_names.h"
#include "common/key_names.h"
#include "common/virtual_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(KeyNames, NamesGiveTheWindowSystemsCodesWhateverTheirCase)
{
    const std::pair<const char *, int> cases[] = {
        {"W", VkW},           {"w", VkW},          {"Z", VkA + 25},      {"0", Vk0},
        {"9", Vk0 + 9},       {"F1", VkF1},        {"f7", VkF1 + 6},     {"F12", VkF1 + 11},
        {"Space", VkSpace},   {"SPACE", VkSpace},  {"Left", VkLeft},     {"right", VkRight},
        {"Keypad 0", VkNumpad0}, {"keypad 7", VkNumpad0 + 7}, {"Left Shift", VkShift}, {"Right Ctrl", VkControl},
        {"Return", VkReturn}, {"Keypad Enter", VkReturn}, {";", VkSemicolon}, {",", VkComma},
    };
    for (const auto &[name, key] : cases)
        EXPECT_EQ(VirtualKeyForName(name), key) << name;
}

TEST(KeyNames, UnknownNamesGiveNoKey)
{
    for (const char *name : {"", "F0", "F13", "F01", "F1x", "WW", "Shift", "Keypad", "Keypad 10", "Space ", "é"})
        EXPECT_EQ(VirtualKeyForName(name), 0) << name;
}

TEST(ActionNames, EveryActionAKeyCanHoldHasOneName)
{
    std::set<ActionCode> codes;
    for (int i = 0; i < NamedActionCount; ++i) {
        EXPECT_EQ(ActionForName(NamedActions[i].name), NamedActions[i].code) << NamedActions[i].name;
        codes.insert(NamedActions[i].code);
    }
    EXPECT_EQ(codes.size(), 19u);
    EXPECT_EQ(ActionForName("walk_forward"), Code::ActForward);
    EXPECT_EQ(ActionForName("next_colour_scheme"), Code::ActNextColourScheme);
    for (const char *name : {"", "Walk_Forward", "create_window", "intro_music", "fire "})
        EXPECT_EQ(ActionForName(name), NoAction) << name;
}

}  // namespace
