#include "shell/settings_file.h"

#include "common/held_actions.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

PlayerSettings LoadSettingsFile(const std::string &path, std::ostream &errors)
{
    if (path.empty())
        return PlayerSettings{};
    std::FILE *file = std::fopen(path.c_str(), "rb");
    if (!file) {
        if (errno != ENOENT)
            errors << path << ": " << std::strerror(errno) << "\n";
        return PlayerSettings{};
    }
    std::string text;
    char buffer[4096];
    std::size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, count);
    const bool failed = std::ferror(file) != 0;
    const int error = errno;
    std::fclose(file);
    if (failed) {
        errors << path << ": " << std::strerror(error) << "\n";
        return PlayerSettings{};
    }
    std::vector<std::string> problems;
    const PlayerSettings settings = ParseSettings(text, path, problems);
    for (const std::string &problem : problems)
        errors << problem << "\n";
    return settings;
}

std::array<ActionCode, KeyCount> AppliedKeyMap(const PlayerSettings &settings)
{
    InputState input;
    input.ResetKeyMap();
    for (const int key : settings.unbound)
        input.MapKey(key, key);
    for (const KeyBinding &binding : settings.bindings)
        input.MapKey(binding.key, binding.code);
    return input.KeyMap;
}

void ApplySettings(const PlayerSettings &settings)
{
    Input.KeyMap = AppliedKeyMap(settings);
    Mouse = settings.mouse;
    ws::SetPadFeel(settings.pad);
    ws::SetPadActions(settings.padActions);
    ws::SetVerticalSync(settings.vsync);
}
