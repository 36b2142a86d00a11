#include "shell/settings.h"

#include "common/action_names.h"
#include "display/key_names.h"

#include <ini.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>
#include <sstream>

namespace {

// inih's own line limit: a longer line would come in pieces.
constexpr std::size_t LongestLine = 198;

struct Problem {
    int line;
    std::string reason;
};

// One pass of inih over the lines, with the lines already found unreadable
// left blank so the pass reports the next one.
struct Pass {
    const std::vector<std::string> *lines = nullptr;
    const std::set<int> *blanked = nullptr;
    int line = 0;  // the line inih is on: handlers run before the next read
    PlayerSettings settings;
    std::vector<Problem> problems;
};

char *ReadLine(char *buffer, int size, void *stream)
{
    Pass &pass = *static_cast<Pass *>(stream);
    if (pass.line >= static_cast<int>(pass.lines->size()))
        return nullptr;
    const std::string &text = (*pass.lines)[static_cast<std::size_t>(pass.line)];
    ++pass.line;
    const bool blank = pass.blanked->count(pass.line) != 0;
    const std::size_t length = blank ? 0 : std::min(text.size(), static_cast<std::size_t>(size) - 2);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\n';
    buffer[length + 1] = '\0';
    return buffer;
}

std::string Trimmed(const std::string &text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The keys a value names, or the reason it names none.
bool KeysNamed(const std::string &value, std::vector<int> &keys, std::string &reason)
{
    if (Trimmed(value).empty()) {
        reason = "no key named";
        return false;
    }
    std::vector<std::string> names;
    if (Trimmed(value) == ",") {
        names.push_back(",");
    } else {
        for (std::size_t start = 0;;) {
            const std::size_t comma = value.find(',', start);
            names.push_back(Trimmed(value.substr(start, comma - start)));
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
    }
    for (const std::string &name : names) {
        const int key = VirtualKeyForName(name);
        if (key == 0) {
            reason = "unknown key name '" + name + "'";
            return false;
        }
        if (key == VkF10) {
            reason = "F10 belongs to the system and never reaches the game";
            return false;
        }
        keys.push_back(key);
    }
    return true;
}

bool ParseBool(const std::string &value, bool &out)
{
    std::string lower = value;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char *yes : {"true", "yes", "on", "1"})
        if (lower == yes)
            return out = true, true;
    for (const char *no : {"false", "no", "off", "0"})
        if (lower == no)
            return out = false, true;
    return false;
}

bool ParseNumber(const std::string &value, double low, double high, double &out)
{
    if (value.empty())
        return false;
    char *end = nullptr;
    const double number = std::strtod(value.c_str(), &end);
    if (*end != '\0' || !std::isfinite(number) || number < low || number > high)
        return false;
    out = number;
    return true;
}

std::string NumberRange(const std::string &name, double low, double high)
{
    std::ostringstream text;
    text << name << " must be a number from " << low << " to " << high;
    return text.str();
}

// A setting of the sections other than [keys]: its value's target and kind.
struct ValueSetting {
    const char *section;
    const char *name;
    bool *flag;      // a bool setting, or
    double *number;  // a number within [low, high]
    double low;
    double high;
};

std::string SetValue(const ValueSetting &setting, const std::string &value)
{
    if (setting.flag)
        return ParseBool(value, *setting.flag) ? "" : std::string(setting.name) + " must be true or false";
    return ParseNumber(value, setting.low, setting.high, *setting.number)
               ? ""
               : NumberRange(setting.name, setting.low, setting.high);
}

std::string KeysLine(PlayerSettings &settings, const std::string &name, const std::string &value)
{
    const bool unbind = name == "unbind";
    const ActionCode code = ActionForName(name);
    if (!unbind && code == NoAction)
        return "unknown action '" + name + "'";
    std::vector<int> keys;
    std::string reason;
    if (!KeysNamed(value, keys, reason))
        return reason;
    for (const int key : keys) {
        if (unbind)
            settings.unbound.push_back(key);
        else
            settings.bindings.push_back({key, code});
    }
    return "";
}

std::string SettingLine(PlayerSettings &settings, const std::string &section, const std::string &name,
                        const std::string &value)
{
    if (section == "keys")
        return KeysLine(settings, name, value);
    const ValueSetting table[] = {
        {"mouse", "pixels_per_degree", nullptr, &settings.mouse.pixelsPerDegree, MinPixelsPerDegree,
         MaxPixelsPerDegree},
        {"mouse", "invert_look", &settings.mouse.invertLook, nullptr, 0, 0},
        {"display", "windowed", &settings.windowed, nullptr, 0, 0},
        {"display", "vsync", &settings.vsync, nullptr, 0, 0},
        {"gamepad", "dead_zone", nullptr, &settings.pad.deadZone, MinDeadZone, MaxDeadZone},
        {"gamepad", "turn_speed", nullptr, &settings.pad.turnSpeed, MinTurnSpeed, MaxTurnSpeed},
    };
    bool sectionKnown = false;
    for (const ValueSetting &setting : table) {
        if (section != setting.section)
            continue;
        sectionKnown = true;
        if (name == setting.name)
            return SetValue(setting, value);
    }
    if (section.empty())
        return "setting '" + name + "' outside any section";
    if (!sectionKnown)
        return "unknown section [" + section + "]";
    return "unknown setting '" + name + "' in [" + section + "]";
}

int Handle(void *user, const char *section, const char *name, const char *value)
{
    Pass &pass = *static_cast<Pass *>(user);
    const std::string reason = SettingLine(pass.settings, section, name, value);
    if (!reason.empty())
        pass.problems.push_back({pass.line, reason});
    return 1;  // reported here; inih's own errors are only lines it cannot read
}

std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    std::string line;
    while (std::getline(stream, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

PlayerSettings ParseSettings(const std::string &text, const std::string &fileName,
                             std::vector<std::string> &problems)
{
    const std::vector<std::string> lines = Lines(text);
    std::set<int> unreadable;
    std::vector<Problem> found;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].size() > LongestLine) {
            unreadable.insert(static_cast<int>(i) + 1);
            found.push_back({static_cast<int>(i) + 1, "line longer than " + std::to_string(LongestLine) + " characters"});
        }
    }
    // inih names only the first line it cannot read; blank each in turn and
    // read again until it reads all.
    Pass pass;
    for (;;) {
        pass = Pass{};
        pass.lines = &lines;
        pass.blanked = &unreadable;
        const int first = ini_parse_stream(ReadLine, &pass, Handle, &pass);
        if (first <= 0 || unreadable.count(first) != 0)
            break;
        unreadable.insert(first);
        found.push_back({first, "neither a setting, a [section] nor a comment"});
    }
    found.insert(found.end(), pass.problems.begin(), pass.problems.end());
    std::stable_sort(found.begin(), found.end(), [](const Problem &a, const Problem &b) { return a.line < b.line; });
    for (const Problem &problem : found)
        problems.push_back(fileName + ":" + std::to_string(problem.line) + ": " + problem.reason);
    return pass.settings;
}
