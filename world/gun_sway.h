// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// The sway of the gun sprite while the player walks: a sideways and a
// vertical swing between fixed bounds, one step per walking frame, in eye
// units. Part of the scene's state (world/scene_step.h).

struct GunSway {
    double GunOffsetX = 0.0;    // sideways, within about +-0.02
    double GunOffsetY = 0.0;    // vertical, within about +-0.01
    bool GunSwingLeft = true;   // GunOffsetX is decreasing
    bool GunSwingUp = true;     // GunOffsetY is increasing
};

// One frame of sway: nothing unless the player walked this frame. A swing
// that passes its bound turns round and, in the same frame, steps back once;
// the vertical swing repeats every 135 walking frames, the sideways every 231.
void SwayGun(GunSway &sway, bool walkedThisFrame);
