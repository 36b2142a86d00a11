// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// The process-wide state flags that several subsystems read and write.
// They live for the whole process; start-up sets the game ones to false, and
// nothing resets them afterwards: one run is at most one game.
struct GameFlags {
    bool Running = true;           // the frame loop runs while set; cleared for good on quit or game end
    bool Active = true;            // frames are drawn only while set (false while minimised)
    bool WalkedThisFrame = false;  // cleared at the start of each frame, set by walking and strafing
    bool GameStarted = false;      // set by the new-game action
    bool GameOver = false;         // set by the player on contact or on winning
    bool GameWon = false;          // set by the player on a score above 100
};

extern GameFlags Flags;
