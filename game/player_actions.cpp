// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/player_actions.h"

#include "common/game_flags.h"
#include "game/player.h"

// Maps each movement action to one fixed step of the player, one unit or one degree per call, so
// speed follows the call rate. Turning, looking and jumping leave the walked flag alone.
void ActForward(Player &player)
{
    player.Walk(1);
    Flags.WalkedThisFrame = true;
}

void ActBack(Player &player)
{
    player.Walk(-1);
    Flags.WalkedThisFrame = true;
}

void ActStrafeLeft(Player &player)
{
    player.Strafe(1);
    Flags.WalkedThisFrame = true;
}

void ActStrafeRight(Player &player)
{
    player.Strafe(-1);
    Flags.WalkedThisFrame = true;
}

void ActTurnLeft(Player &player) { player.Turn(-1); }
void ActTurnRight(Player &player) { player.Turn(1); }
void ActLookUp(Player &player) { player.Look(-1); }
void ActLookDown(Player &player) { player.Look(1); }
// Repeated calls in mid-air do nothing, since Jump returns early.
void ActJump(Player &player) { player.Jump(); }
