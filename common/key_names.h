#pragma once
#include "common/virtual_keys.h"

#include <string_view>

// The names players give keys in the settings file: SDL's key names
// ("F7", "W", "Space", "Left", "Left Shift", "Keypad 4", ";"), matched
// without regard to case, as SDL itself matches them.

// The virtual-key code the window system gives the named key, or 0 when no
// key of that name reaches the game.
int VirtualKeyForName(std::string_view name);

// The named keys that are not letters, digits, F1-F12 or keypad digits,
// whose names follow a pattern; exposed so tests can check every one.
struct NamedKey {
    const char *name;
    int key;
};
// Both keys of a left/right pair give one code, as the window system sends it.
inline constexpr NamedKey NamedKeys[] = {
    {"Backspace", VkBackspace},   {"Tab", VkTab},
    {"Return", VkReturn},         {"Keypad Enter", VkReturn},
    {"Left Shift", VkShift},      {"Right Shift", VkShift},
    {"Left Ctrl", VkControl},     {"Right Ctrl", VkControl},
    {"Pause", VkPause},           {"CapsLock", VkCapsLock},
    {"Escape", VkEscape},         {"Space", VkSpace},
    {"PageUp", VkPageUp},         {"PageDown", VkPageDown},
    {"End", VkEnd},               {"Home", VkHome},
    {"Left", VkLeft},             {"Up", VkUp},
    {"Right", VkRight},           {"Down", VkDown},
    {"Insert", VkInsert},         {"Delete", VkDelete},
    {"Left GUI", VkLeftWindows},  {"Right GUI", VkRightWindows},
    {"Keypad *", VkMultiply},     {"Keypad +", VkAdd},
    {"Keypad -", VkSubtract},     {"Keypad .", VkDecimal},
    {"Keypad /", VkDivide},       {"Numlock", VkNumLock},
    {"ScrollLock", VkScrollLock}, {";", VkSemicolon},
    {"=", VkEquals},              {",", VkComma},
    {"-", VkMinus},               {".", VkPeriod},
    {"/", VkSlash},               {"`", VkBackquote},
    {"[", VkLeftBracket},         {"\\", VkBackslash},
    {"]", VkRightBracket},        {"'", VkQuote},
};
inline constexpr int NamedKeyCount = sizeof(NamedKeys) / sizeof(NamedKeys[0]);
