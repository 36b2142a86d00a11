// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/action_code.h"

#include <string_view>

// The names players give actions in the settings file ("walk_forward",
// "next_colour_scheme"): one for every action a key can hold.
struct NamedAction {
    const char *name;
    ActionCode code;
};
inline constexpr NamedAction NamedActions[] = {
    {"new_game", Code::ActNewGame},
    {"quit", Code::ActQuit},
    {"jump", Code::ActJump},
    {"fire", Code::ActFire},
    {"walk_forward", Code::ActForward},
    {"walk_back", Code::ActBack},
    {"strafe_left", Code::ActStrafeLeft},
    {"strafe_right", Code::ActStrafeRight},
    {"turn_left", Code::ActTurnLeft},
    {"turn_right", Code::ActTurnRight},
    {"look_up", Code::ActLookUp},
    {"look_down", Code::ActLookDown},
    {"previous_song", Code::ActPreviousSong},
    {"next_song", Code::ActNextSong},
    {"next_resolution", Code::ActNextResolution},
    {"next_colour_depth", Code::ActNextColourDepth},
    {"toggle_full_screen", Code::ActToggleFullScreen},
    {"screenshot", Code::ActScreenshot},
    {"next_colour_scheme", Code::ActNextColourScheme},
};
inline constexpr int NamedActionCount = sizeof(NamedActions) / sizeof(NamedActions[0]);

// The action of that name (exact spelling), or NoAction.
ActionCode ActionForName(std::string_view name);
