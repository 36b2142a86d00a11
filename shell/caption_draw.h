// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "assets/sound_timeline.h"
#include "assets/story_captions.h"

#include <cstdint>
#include <vector>

// Draws the caption of the story being spoken at `reading` (the gate's
// clock, milliseconds, of the picture), as the sounds' `timeline` places the
// story: white words on a dark backdrop near the bottom of the view (see
// shell/caption_layout.h), at the text scale of the display mode. Nothing
// while the story does not sound or `captions` is empty. Part of the
// picture: drawn before a screenshot is taken. Needs the game window's GL
// context.
void DrawStoryCaption(const std::vector<Caption> &captions, const SoundTimeline &timeline, std::uint32_t reading,
                      bool gameStarted);
