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

// Minutes, seconds and tenths, "m:ss.s" (1:05.3), cut (not rounded) to the
// tenth, so the time of the last frame never reads past the whole length,
// and a time shown typed back is never past the one it stands for.
std::string PlayTimeText(std::uint32_t milliseconds);
