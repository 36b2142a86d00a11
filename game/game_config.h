// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/build_config.h"

// Whether launching a ball requests the launch sound (slot 12). The 1.0
// release launches in silence, so nothing there plays that slot.
constexpr bool BallLaunchPlaysSound = !IsRelease10;
