// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <string>

namespace assetgen {

// Writes the thirteen sounds the game loads into soundDir (which must exist):
// Track0..Track6, Intro, Story, awp1, jump, jumpland and treb3, all 8-bit
// unsigned mono PCM at 22,050 Hz, and StoryCaptions.txt beside them, the
// story's words timed to its sound (story_captions.h). The story is spoken by
// the espeak-ng program at speechProgram. Returns false and says why on the
// first failure.
bool WriteSoundFiles(const std::string& soundDir, const std::string& speechProgram, std::string& error);

}  // namespace assetgen
