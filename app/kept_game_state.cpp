// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/kept_game_state.h"

#include "shell/kept_game.h"

#include <memory>

std::function<void(GameObjects &)> KeepGameStateFor(PlaybackOptions &playback)
{
    // Shared by the calls below, which the playback and the run copy.
    const auto run = std::make_shared<GameObjects *>(nullptr);
    playback.keepGame = [run] { return std::any(KeepGame(**run)); };
    playback.putBackGame = [run](const std::any &kept) { PutBackGame(**run, std::any_cast<const KeptGame &>(kept)); };
    playback.markedGame = [run] {
        const GameObjects &game = **run;
        return MarkedGame{game.player->Score(), game.flags.GameStarted ? game.song : -1};
    };
    return [run](GameObjects &game) { *run = &game; };
}
