// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "assets/sound_timeline.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The story's captions: its words, a piece at a time, each with the sample
// frame of the story's sound at which it starts being spoken. The build
// writes them beside the sound ("sounds/StoryCaptions.txt"), timed from the
// speech itself. Plain data, read once at start-up.

struct Caption {
    std::uint32_t startFrame = 0;  // of the story's sound, at its own rate
    std::string text;              // printable ASCII
};

constexpr const char *StoryCaptionsFile = "sounds/StoryCaptions.txt";
// A captions file is small; a longer one is refused rather than read.
constexpr std::uint64_t MostCaptionFileBytes = 64 * 1024;

// The captions of a file's bytes: one a line, its start frame, one space, its
// words; lines starting with '#' and empty lines are skipped. Starts must
// rise from line to line. Anything else refuses the whole file: none, rather
// than captions out of step with the voice.
std::optional<std::vector<Caption>> ParseCaptions(const std::string &bytes);

// ParseCaptions over the data file `name` (common/data_files.h); none when
// it is missing, and none with a line on standard error saying why when it
// is longer than MostCaptionFileBytes or refused.
std::optional<std::vector<Caption>> ReadCaptionsFile(const char *name);

// The caption being spoken at sample frame `frame` of the sound: the last
// one started at or before it (it lasts until the next starts, the last
// until the sound ends); none before the first.
const Caption *CaptionAtFrame(const std::vector<Caption> &captions, double frame);

// The caption being spoken at `now` (the gate's clock, milliseconds) by the
// sound of `slot`, as the sounds' timeline places it: so a caption follows
// the voice through a playback's jumps and into a video. None while the
// slot does not sound.
const Caption *CaptionSpokenAt(const std::vector<Caption> &captions, const SoundTimeline &timeline, int slot,
                               std::uint32_t now);
