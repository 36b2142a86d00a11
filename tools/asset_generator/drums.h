// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "tools/asset_generator/pcm.h"

#include <cstdint>

namespace assetgen {

enum class Drum { Kick, Snare, ClosedHat, OpenHat, Tom, Rim, Shaker };

// Adds one drum hit at start seconds into mix. The seed picks the noise, so
// every hit of a song can sound a little different and still repeat exactly.
void RenderDrum(Drum drum, double start, float velocity, std::uint32_t seed, Samples& mix);

}  // namespace assetgen
