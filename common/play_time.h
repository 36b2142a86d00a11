// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>

// Times within a demo's game time, as the viewer types and reads them:
// "12", "12.5", "1:05" or "1:05.25" in, "m:ss.s" out. Pure logic.

// Milliseconds of `text`: seconds, whole or with up to three decimals
// ("12", "12.5"), or minutes and two-digit seconds below 60 ("1:05",
// "1:05.25"). Nothing else: no sign, no spaces, nothing past 2^32 - 1 ms.
std::optional<std::uint32_t> ReadPlayTime(const std::string &text);

// Minutes and seconds with `decimals` (1 to 3) places, "m:ss.s" (1:05.3),
// rounded to the nearest (0:59.96 is 1:00.0): a time typed back lands
// within half its last place of the one it stands for. Rounding keeps the
// order, so the last frame's time never reads past the whole length.
std::string PlayTimeText(std::uint32_t milliseconds, int decimals = 1);

// The fewest decimals (1 to 3) at which two times read apart, for a message
// that sets one against the other ("is 0:49.86 long: --from 0:49.90 is past
// its end", not "is 0:49.9 long: --from 0:49.9"); 1 for equal times.
int DecimalsApart(std::uint32_t a, std::uint32_t b);
