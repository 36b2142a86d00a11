// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <string>

// The folders the platform tells the game about. Only system_folders_sdl.cpp
// knows how they are found, and it is the one place that reads XDG_* and
// HOME. All can be asked before any window exists.

// The folder that holds the running program, ending in '/'; empty when the
// platform cannot tell.
std::string ProgramFolder();

// The user's own data folder for this game (under $XDG_DATA_HOME, by default
// ~/.local/share/vantrel/), ending in '/' and made when missing; empty when it
// cannot be had.
std::string UserDataFolder();

// Where the player's settings file lives by the XDG rule:
// `configHome`/vantrel/settings.ini, or `home`/.config/vantrel/settings.ini
// when `configHome` is unset, empty or relative; "" when there is no home
// either. Either argument may be null.
std::string SettingsPath(const char *configHome, const char *home);

// SettingsPath of this process's XDG_CONFIG_HOME and HOME.
std::string UserSettingsPath();
