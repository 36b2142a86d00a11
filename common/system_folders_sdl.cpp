// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/system_folders.h"

#include <SDL.h>

#include <cstdlib>

namespace {
// SDL hands out a copy the caller must free.
std::string Taken(char *path)
{
    if (path == nullptr)
        return {};
    std::string copy(path);
    SDL_free(path);
    return copy;
}
}  // namespace

std::string ProgramFolder()
{
    return Taken(SDL_GetBasePath());
}

std::string UserDataFolder()
{
    // No organisation: the folder is named after the game alone.
    return Taken(SDL_GetPrefPath("", "vantrel"));
}

std::string SettingsPath(const char *configHome, const char *home)
{
    // The XDG rule: a relative XDG_CONFIG_HOME is to be ignored.
    if (configHome != nullptr && configHome[0] == '/')
        return std::string(configHome) + "/vantrel/settings.ini";
    if (home != nullptr && home[0] != '\0')
        return std::string(home) + "/.config/vantrel/settings.ini";
    return "";
}

std::string UserSettingsPath()
{
    return SettingsPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}
