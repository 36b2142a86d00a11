// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

namespace assetgen {

// The tale told at start-up, before the first game: who the hero is, who the
// Queen is, and what winning and losing mean.
extern const char* const kStoryText;

}  // namespace assetgen
