// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/settings_file.h"

#include "common/held_actions.h"
#include "common/printable_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Closes the descriptor however the read ends.
struct OpenFile {
    int fd;
    ~OpenFile()
    {
        if (fd >= 0)
            close(fd);
    }
};

// The file's text, or the reason it is not read (none when there is no
// file). Opening never waits: a FIFO would hold start-up until someone wrote
// to it.
bool ReadSettingsText(const std::string &path, std::string &text, std::string &reason)
{
    const OpenFile file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0 && errno == ENOENT)
        return false;
    struct stat status {};
    if (file.fd < 0 || fstat(file.fd, &status) != 0) {
        reason = std::strerror(errno);
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        reason = "not a regular file; skipped";
        return false;
    }
    // Read to the end rather than to the size fstat gave, which may change
    // meanwhile; past the bound the rest is not waited for.
    char buffer[65536];
    for (;;) {
        const ssize_t count = read(file.fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            reason = std::strerror(errno);
            return false;
        }
        if (count == 0)
            return true;
        text.append(buffer, static_cast<std::size_t>(count));
        if (text.size() > MaxSettingsBytes) {
            reason = "longer than " + std::to_string(MaxSettingsBytes) + " bytes; skipped";
            return false;
        }
    }
}

}  // namespace

PlayerSettings LoadSettingsFile(const std::string &path, std::ostream &errors)
{
    if (path.empty())
        return PlayerSettings{};
    std::string text;
    std::string reason;
    if (!ReadSettingsText(path, text, reason)) {
        if (!reason.empty())
            errors << PrintableText(path) << ": " << PrintableText(reason) << "\n";
        return PlayerSettings{};
    }
    std::vector<std::string> problems;
    const PlayerSettings settings = ParseSettings(text, path, problems);
    for (const std::string &problem : problems)
        errors << PrintableText(problem) << "\n";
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

void ApplySettings(const PlayerSettings &settings, InputState &input)
{
    input.KeyMap = AppliedKeyMap(settings);
    Mouse = settings.mouse;
    ws::SetPadFeel(settings.pad);
    ws::SetPadActions(settings.padActions);
    ws::SetVerticalSync(settings.vsync);
}
