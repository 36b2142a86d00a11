#include "common/system_folders.h"

#include <SDL.h>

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
