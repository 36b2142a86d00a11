// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "tools/asset_generator/pcm.h"

namespace assetgen {

// The game's sound effects, each a fresh full-level sound with its own peak
// below full scale.
Samples MakeGunshot();     // sounds/awp1.wav: a sharp crack with a short boom
Samples MakeJump();        // sounds/jump.wav: a quick rising hop
Samples MakeLanding();     // sounds/jumpland.wav: a dull thud on turf
Samples MakeLaunch();      // sounds/treb3.wav: a throwing arm's creak, thunk and whoosh

}  // namespace assetgen
