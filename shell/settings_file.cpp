#include "shell/settings_file.h"

#include "common/held_actions.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

std::string SettingsPath(const char *configHome, const char *home)
{
    // The XDG rule: a relative XDG_CONFIG_HOME is to be ignored.
    if (configHome != nullptr && configHome[0] == '/')
        return std::string(configHome) + "/vantrel/settings.ini";
    if (home != nullptr && home[0] != '\0')
        return std::string(home) + "/.config/vantrel/settings.ini";
    return "";
}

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

void ApplySettings(const PlayerSettings &settings)
{
    for (const int key : settings.unbound)
        Input.MapKey(key, key);
    for (const KeyBinding &binding : settings.bindings)
        Input.MapKey(binding.key, binding.code);
    Mouse = settings.mouse;
    ws::SetPadFeel(settings.pad);
    ws::SetVerticalSync(settings.vsync);
}
