// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/kept_game_state.h"

#include "shell/game_state.h"

// Playback holds the state as a std::any; both lambdas must agree on GameState, or any_cast
// throws.
void KeepGameStateFor(PlaybackOptions &playback)
{
    playback.keepGame = [] { return std::any(SaveGameState()); };
    playback.putBackGame = [](const std::any &state) { RestoreGameState(std::any_cast<const GameState &>(state)); };
}
