// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

class Player;
class Shot;

constexpr int GunshotSoundSlot = 9;

// Code 602 (F5, left mouse button): requests the gunshot, then Fire. It does
// not release itself, so while held the gunshot is requested every frame and
// a new shot leaves in the first frame after the last flight ended.
void ActFire(Shot &shot, const Player &player);
