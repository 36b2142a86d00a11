// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstdint>
#include <string>

// A time in a demo as the viewer reads it: minutes, seconds and tenths,
// "m:ss.s" (1:05.3), cut (not rounded) to the tenth, so the time of the
// last frame never reads past the whole length.
std::string PlayTimeText(std::uint32_t milliseconds);
