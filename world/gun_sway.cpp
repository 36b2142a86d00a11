// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/gun_sway.h"

namespace {
constexpr double SideStep = 0.00035;
constexpr double SideBound = 0.02;
constexpr double UpStep = 0.0003;
constexpr double UpBound = 0.01;
}  // namespace

void SwayGun(GunSway &sway, bool walkedThisFrame)
{
    if (!walkedThisFrame)
        return;
    // The second test of each pair reads the flag the first may just have
    // flipped: that step back in the same frame gives the swings their periods.
    if (sway.GunSwingLeft) {
        sway.GunOffsetX -= SideStep;
        if (sway.GunOffsetX < -SideBound)
            sway.GunSwingLeft = false;
    }
    if (!sway.GunSwingLeft) {
        sway.GunOffsetX += SideStep;
        if (sway.GunOffsetX > SideBound)
            sway.GunSwingLeft = true;
    }
    if (sway.GunSwingUp) {
        sway.GunOffsetY += UpStep;
        if (sway.GunOffsetY > UpBound)
            sway.GunSwingUp = false;
    }
    if (!sway.GunSwingUp) {
        sway.GunOffsetY -= UpStep;
        if (sway.GunOffsetY < -UpBound)
            sway.GunSwingUp = true;
    }
}
