// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// The game's state flags, which several subsystems read and write. Part of
// the run's game state (shell/game_state.h): a run starts with these values,
// and one run is at most one game. Code below the shell is handed the flags
// it sets or reads.
struct GameFlags {
    bool Running = true;           // the frame loop runs while set; cleared for good on quit or game end
    bool Active = true;            // frames are drawn only while set (false while minimised)
    bool WalkedThisFrame = false;  // cleared at the start of each frame, set by walking and strafing
    bool GameStarted = false;      // set by the new-game action
    bool GameOver = false;         // set by the player on contact or on winning
    bool GameWon = false;          // set by the player on a score above 100
};
