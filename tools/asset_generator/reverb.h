// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "tools/asset_generator/pcm.h"

namespace assetgen {

// A small room: parallel damped combs into series all-passes (Schroeder's
// design). Returns only the reverberation of the input, same length.
Samples Reverberate(const Samples& input, float roomSize, float damping);

}  // namespace assetgen
