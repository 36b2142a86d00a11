// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Virtual-key codes: the key numbers the game's key map is indexed by
// (0-255). The window system translates its own key identifiers into these.
enum VirtualKey : int {
    VkBackspace = 8,
    VkTab = 9,
    VkReturn = 13,
    VkShift = 16,
    VkControl = 17,
    VkPause = 19,
    VkCapsLock = 20,
    VkEscape = 27,
    VkSpace = 32,
    VkPageUp = 33,
    VkPageDown = 34,
    VkEnd = 35,
    VkHome = 36,
    VkLeft = 37,
    VkUp = 38,
    VkRight = 39,
    VkDown = 40,
    VkInsert = 45,
    VkDelete = 46,
    Vk0 = 48,  // '0'..'9' are 48..57
    VkA = 65,  // 'A'..'Z' are 65..90
    VkD = 68,
    VkE = 69,
    VkF = 70,
    VkQ = 81,
    VkR = 82,
    VkS = 83,
    VkW = 87,
    VkLeftWindows = 91,
    VkRightWindows = 92,
    VkMenu = 93,
    VkNumpad0 = 96,  // numpad 0..9 are 96..105
    VkMultiply = 106,
    VkAdd = 107,
    VkSubtract = 109,
    VkDecimal = 110,
    VkDivide = 111,
    VkF1 = 112,  // F1..F12 are 112..123
    VkF2 = 113,
    VkF3 = 114,
    VkF4 = 115,
    VkF5 = 116,
    VkF8 = 119,
    VkF9 = 120,
    VkF10 = 121,
    VkNumLock = 144,
    VkScrollLock = 145,
    VkSemicolon = 186,
    VkEquals = 187,
    VkComma = 188,
    VkMinus = 189,
    VkPeriod = 190,
    VkSlash = 191,
    VkBackquote = 192,
    VkLeftBracket = 219,
    VkBackslash = 220,
    VkRightBracket = 221,
    VkQuote = 222,
};

constexpr int VirtualKeyCount = 256;
