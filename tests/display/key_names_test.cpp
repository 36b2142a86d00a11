// SPDX-License-Identifier: GPL-2.0-or-later
#include "display/key_names.h"

#include "common/virtual_keys.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(KeyNames, NamesGiveTheWindowSystemsCodesWhateverTheirCase)
{
    // Letters, digits, function keys and keypad digits each run on from a first code, so Z is VkA
    // + 25 and F7 is VkF1 + 6. Names may share a code: Return and Keypad Enter both give VkReturn.
    const std::pair<const char *, int> cases[] = {
        {"W", VkW},           {"w", VkW},          {"Z", VkA + 25},      {"0", Vk0},
        {"9", Vk0 + 9},       {"F1", VkF1},        {"f7", VkF1 + 6},     {"F12", VkF1 + 11},
        {"Space", VkSpace},   {"SPACE", VkSpace},  {"Left", VkLeft},     {"right", VkRight},
        {"Keypad 0", VkNumpad0}, {"keypad 7", VkNumpad0 + 7}, {"Left Shift", VkShift}, {"Right Ctrl", VkControl},
        {"Return", VkReturn}, {"Keypad Enter", VkReturn}, {";", VkSemicolon}, {",", VkComma},
        {"CapsLock", VkCapsLock}, {"numlock", VkNumLock}, {"PageUp", VkPageUp}, {"Keypad *", VkMultiply},
        {"Left GUI", VkLeftWindows}, {"'", VkQuote}, {"\\", VkBackslash},
    };
    for (const auto &[name, key] : cases)
        EXPECT_EQ(VirtualKeyForName(name), key) << name;
}

// Zero stands for no key. A name must match whole, so a trailing space, the extra zero in F01 or a
// Shift without its side gives none, as does a number out of range such as F13.
TEST(KeyNames, UnknownNamesGiveNoKey)
{
    // Keys SDL names that the game never receives give no key either.
    for (const char *name : {"", "F0", "F13", "F01", "F1x", "WW", "Shift", "Keypad", "Keypad 10", "Space ", "é",
                             "Mute", "Left Alt", "PrintScreen"})
        EXPECT_EQ(VirtualKeyForName(name), 0) << name;
}

}  // namespace
