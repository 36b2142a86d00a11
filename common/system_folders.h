#pragma once
#include <string>

// The two folders the platform tells the game about. Only
// system_folders_sdl.cpp knows how they are found. Both can be asked before
// any window exists.

// The folder that holds the running program, ending in '/'; empty when the
// platform cannot tell.
std::string ProgramFolder();

// The user's own data folder for this game (under $XDG_DATA_HOME, by default
// ~/.local/share/vantrel/), ending in '/' and made when missing; empty when it
// cannot be had.
std::string UserDataFolder();
