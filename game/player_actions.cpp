// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/player_actions.h"

#include "common/game_flags.h"
#include "game/player.h"

// Turns the movement actions into calls on the player: fixed steps of one unit or one degree, the
// sign choosing the direction, and a jump.
void ActForward(Player &player, GameFlags &flags)
{
    player.Walk(1);
    // Set for the step asked for, even when the arena bounds later undo it.
    flags.WalkedThisFrame = true;
}

void ActBack(Player &player, GameFlags &flags)
{
    player.Walk(-1);
    flags.WalkedThisFrame = true;
}

void ActStrafeLeft(Player &player, GameFlags &flags)
{
    player.Strafe(1);
    flags.WalkedThisFrame = true;
}

void ActStrafeRight(Player &player, GameFlags &flags)
{
    player.Strafe(-1);
    flags.WalkedThisFrame = true;
}

void ActTurnLeft(Player &player) { player.Turn(-1); }
void ActTurnRight(Player &player) { player.Turn(1); }
void ActLookUp(Player &player) { player.Look(-1); }
void ActLookDown(Player &player) { player.Look(1); }
void ActJump(Player &player) { player.Jump(); }
