// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/game_objects.h"

// Defines the sound bank's storage, empty until a run's start-up emplaces it.
std::optional<SoundBank> GameSounds;
