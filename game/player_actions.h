// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

class Player;
struct GameFlags;

// The movement actions, codes 501-509. Each runs once per frame while its key
// is held (none releases itself); amounts are per frame. Walking and strafing
// also set the WalkedThisFrame of the flags they are given, for the gun bob.
void ActForward(Player &player, GameFlags &flags);      // 501: Walk(1)
void ActBack(Player &player, GameFlags &flags);         // 502: Walk(-1)
void ActStrafeLeft(Player &player, GameFlags &flags);   // 503: Strafe(1)
void ActStrafeRight(Player &player, GameFlags &flags);  // 504: Strafe(-1)
void ActTurnLeft(Player &player);     // 505: Turn(-1)
void ActTurnRight(Player &player);    // 506: Turn(1)
void ActLookUp(Player &player);       // 507: Look(-1)
void ActLookDown(Player &player);     // 508: Look(1)
void ActJump(Player &player);         // 509: Jump
