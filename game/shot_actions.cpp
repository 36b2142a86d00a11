// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/shot_actions.h"

#include "common/sound_request.h"
#include "game/shot.h"

void ActFire(Shot &shot, const Player &player)
{
    // Requested ahead of Fire and regardless of it, since Fire ignores calls during a flight.
    RequestSound(GunshotSoundSlot);
    shot.Fire(player);
}
