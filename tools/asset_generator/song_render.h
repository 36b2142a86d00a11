// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "tools/asset_generator/pcm.h"
#include "tools/asset_generator/song_plans.h"

namespace assetgen {

// Composes and plays a plan through the synthesiser: lead, chords, broken
// chords, bass and drums mixed with a little room, faded in and out so the
// piece loops without a click, its peak at the plan's level.
Samples RenderSong(const SongPlan& plan);

}  // namespace assetgen
