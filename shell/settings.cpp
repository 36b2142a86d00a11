// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/settings.h"

#include "common/action_names.h"
#include "display/key_names.h"
#include "display/display_modes.h"
#include "display/resolution_names.h"
#include "shell/ini_lines.h"

#include <ini.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string_view>

namespace {

// inih's own line limit: a longer line would come in pieces.
constexpr std::size_t LongestLine = 198;

// The one pass of inih over the text. The line reader keeps each line inih
// cannot read from it (giving a blank line instead) and reports it, so inih
// finds no fault of its own.
struct Pass {
    // These pointers are borrowed: ParseSettings sets them before the parse starts, and what they
    // point to must outlive the Pass.
    const std::string *text = nullptr;
    const std::string *fileName = nullptr;
    std::size_t next = 0;  // where the next line starts in `text`
    int line = 0;          // the line inih is on: handlers run before the next read
    IniLineCheck check;
    PlayerSettings settings;
    std::vector<std::string> *problems = nullptr;

    // Prefixes the reason with the file name and the current line, as in "name:3: no key named".
    // ReadLine and Handle both report through here, which keeps the problems in line order.
    void Report(const std::string &reason) const
    {
        problems->push_back(*fileName + ":" + std::to_string(line) + ": " + reason);
    }
};

// Stands in for fgets: inih passes its buffer and the Pass, and a null return ends the text. Each
// call hands over exactly one line, blank if the real one was refused, so `line` and inih's own
// count stay in step.
char *ReadLine(char *buffer, int size, void *stream)
{
    Pass &pass = *static_cast<Pass *>(stream);
    const std::string &text = *pass.text;
    if (pass.next >= text.size())
        return nullptr;
    // A last line without a line break ends at text.size(); `next` then lands past the end and the
    // following call returns null. A text of "a\n" gives one line, with no empty one after it.
    const std::size_t end = std::min(text.find('\n', pass.next), text.size());
    std::string_view line(text.data() + pass.next, end - pass.next);
    pass.next = end + 1;
    // Takes off the '\r' of a CRLF line end, so it counts neither towards the length nor as part
    // of the value.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    ++pass.line;
    // Two bytes are set aside for the '\n' and the terminator written below. A buffer of 200
    // allows 198 characters, one of 100 only 98.
    const std::size_t longest = std::min(LongestLine, static_cast<std::size_t>(size) - 2);
    // The order of the tests matters: Readable remembers whether a setting can be continued, so it
    // must not see a line refused for its length or for a NUL.
    if (line.size() > longest) {
        pass.Report("line longer than " + std::to_string(longest) + " characters");
        line = {};
    } else if (line.find('\0') != std::string_view::npos) {
        // inih would end the line there and take what stands before it.
        pass.Report("a NUL byte inside the line");
        line = {};
    } else if (!pass.check.Readable(line, pass.line)) {
        pass.Report("neither a setting, a [section] nor a comment");
        line = {};
    }
    // string_view::copy writes no terminator, so the line break and the NUL are added by hand.
    line.copy(buffer, line.size());
    buffer[line.size()] = '\n';
    buffer[line.size() + 1] = '\0';
    return buffer;
}

// Strips spaces and tabs from both ends and keeps those inside; a text of nothing else gives "".
std::string Trimmed(const std::string &text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    // For " a b " the first kept character is at 1 and the last at 3, so 3 - 1 + 1 = 3 characters
    // remain: "a b".
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The names a value lists, separated by commas, each trimmed.
std::vector<std::string> Names(const std::string &value)
{
    std::vector<std::string> names;
    for (std::size_t start = 0;;) {
        const std::size_t comma = value.find(',', start);
        // Without a further comma the count is still far larger than the rest, and substr cuts it
        // to what is there. After a trailing comma `start` equals the size, which substr allows:
        // "A," gives "A" and "".
        names.push_back(Trimmed(value.substr(start, comma - start)));
        if (comma == std::string::npos)
            return names;
        start = comma + 1;
    }
}

// The keys a value names, or the reason it names none.
bool KeysNamed(const std::string &value, std::vector<int> &keys, std::string &reason)
{
    // Names gives one empty name for an empty value, which would otherwise be reported as an
    // unknown key ''.
    if (Trimmed(value).empty()) {
        reason = "no key named";
        return false;
    }
    // Split at its comma, a lone "," would become two empty names instead of the comma key.
    const std::vector<std::string> names = Trimmed(value) == "," ? std::vector<std::string>{","} : Names(value);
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
        // Keys found before a bad name stay in `keys` when this returns false, so the caller must
        // drop the list then.
        keys.push_back(key);
    }
    return true;
}

// Compares without regard to case. A word in neither list returns false and leaves `out` as it
// was.
bool ParseBool(const std::string &value, bool &out)
{
    std::string lower = value;
    // The lambda takes an unsigned char because tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char *yes : {"true", "yes", "on", "1"})
        if (lower == yes)
            return out = true, true;
    // What is returned is the value after the comma: true, for a word understood, even though
    // false is stored.
    for (const char *no : {"false", "no", "off", "0"})
        if (lower == no)
            return out = false, true;
    return false;
}

// The whole value must be a number within the inclusive limits; `out` is written only then.
bool ParseNumber(const std::string &value, double low, double high, double &out)
{
    // For an empty text strtod leaves `end` on the terminator, so without this test it would pass
    // as 0.
    if (value.empty())
        return false;
    char *end = nullptr;
    const double number = std::strtod(value.c_str(), &end);
    // strtod also reads "nan" and "inf". NaN compares false with both limits and would slip
    // through them, hence isfinite.
    if (*end != '\0' || !std::isfinite(number) || number < low || number > high)
        return false;
    out = number;
    return true;
}

std::string NumberRange(const std::string &name, const char *kind, double low, double high)
{
    // A stream prints 1000.0 as "1000" and 0.1 as "0.1", where std::to_string would add zeros up
    // to six decimals.
    std::ostringstream text;
    text << name << " must be " << kind << " from " << low << " to " << high;
    return text.str();
}

bool ParseWholeNumber(const std::string &value, int low, int high, int &out)
{
    if (value.empty())
        return false;
    char *end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an older ERANGE would
    // refuse a good number.
    errno = 0;
    const long number = std::strtol(value.c_str(), &end, 10);
    // "2.0" fails because reading stops at the point. The limits are checked on the long, before
    // the cast to int could lose anything.
    if (*end != '\0' || errno == ERANGE || number < low || number > high)
        return false;
    out = static_cast<int>(number);
    return true;
}

// A setting of the sections other than [keys]: its value's target and kind.
struct ValueSetting {
    // Each row sets exactly one of `flag`, `number` and `whole`; SetValue tells the kind by which
    // pointer is not null. `whole` comes last with a default so that the other rows can leave it
    // out.
    const char *section;
    const char *name;
    bool *flag;      // a bool setting, or
    double *number;  // a number within [low, high], or
    double low;
    double high;
    int *whole = nullptr;  // a whole number within [low, high]
};

// Returns "" when the value was stored, otherwise the reason for the report. The target keeps its
// former value on a failure.
std::string SetValue(const ValueSetting &setting, const std::string &value)
{
    if (setting.flag)
        return ParseBool(value, *setting.flag) ? "" : std::string(setting.name) + " must be true or false";
    if (setting.whole)
        return ParseWholeNumber(value, static_cast<int>(setting.low), static_cast<int>(setting.high), *setting.whole)
                   ? ""
                   : NumberRange(setting.name, "a whole number", setting.low, setting.high);
    return ParseNumber(value, setting.low, setting.high, *setting.number)
               ? ""
               : NumberRange(setting.name, "a number", setting.low, setting.high);
}

std::string KeysLine(PlayerSettings &settings, const std::string &name, const std::string &value)
{
    const bool unbind = name == "unbind";
    const ActionCode code = ActionForName(name);
    // "unbind" is tested as well because it stands in the place of an action without having to be
    // one.
    if (!unbind && code == NoAction)
        return "unknown action '" + name + "'";
    std::vector<int> keys;
    std::string reason;
    // The whole list is read before any key is stored, so one bad name among good ones leaves the
    // settings untouched.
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

// A [gamepad] line that binds buttons to an action or frees them of theirs.
std::string PadButtonsLine(PlayerSettings &settings, const std::string &name, const std::string &value)
{
    // A freed button is given NoAction, so freeing and binding share the assignment at the end.
    const ActionCode code = name == "unbind" ? NoAction : ActionForName(name);
    // Gathered first and assigned after the loop, so that a bad name late in the list changes no
    // button. Of two lines naming the same button, the later one wins.
    std::vector<ws::PadControl> buttons;
    for (const std::string &button : Names(value)) {
        ws::PadControl control;
        if (button.empty())
            return "no pad button named";
        if (!ws::PadButtonForName(button, control))
            return "unknown pad button '" + button + "'";
        buttons.push_back(control);
    }
    for (const ws::PadControl control : buttons)
        settings.padActions[static_cast<std::size_t>(control)] = code;
    return "";
}

// Lines with values of their own form are handled first, the rest by the table. An empty result
// means the line was applied.
std::string SettingLine(PlayerSettings &settings, const std::string &section, const std::string &name,
                        const std::string &value)
{
    if (section == "keys")
        return KeysLine(settings, name, value);
    // This section holds button lines as well as plain numbers; a name that is no action goes on
    // to the table.
    if (section == "gamepad" && (name == "unbind" || ActionForName(name) != NoAction))
        return PadButtonsLine(settings, name, value);
    if (section == "display" && name == "resolution") {
        int row = 0;
        if (!ResolutionRowNamed(value, row))
            return "resolution must be desktop or one of the sizes F1 steps through";
        settings.resolutionRow = row;
        return "";
    }
    if (section == "display" && name == "pace")
        return StepPaceNamed(value, settings.pace) ? "" : "pace is frame, steady or auto, not '" + value + "'";
    // Built anew on each call because its pointers lead into the `settings` passed in.
    const ValueSetting table[] = {
        {"mouse", "pixels_per_degree", nullptr, &settings.mouse.pixelsPerDegree, MinPixelsPerDegree,
         MaxPixelsPerDegree},
        {"mouse", "invert_look", &settings.mouse.invertLook, nullptr, 0, 0},
        {"display", "windowed", &settings.windowed, nullptr, 0, 0},
        {"display", "vsync", &settings.vsync, nullptr, 0, 0},
        {"display", "text_scale", nullptr, nullptr, MinTextScale, MaxTextScale, &settings.textScale},
        {"display", "captions", &settings.captions, nullptr, 0, 0},
        {"game", "game_speed", nullptr, nullptr, MinGameSpeed, MaxGameSpeed, &settings.gameSpeed},
        {"gamepad", "dead_zone", nullptr, &settings.pad.deadZone, MinDeadZone, MaxDeadZone},
        {"gamepad", "turn_speed", nullptr, &settings.pad.turnSpeed, MinTurnSpeed, MaxTurnSpeed},
        {"audio", "music_volume", nullptr, nullptr, 0, MaxVolume, &settings.musicVolume},
        {"audio", "effects_volume", nullptr, nullptr, 0, MaxVolume, &settings.effectsVolume},
    };
    // Tells a wrong name in a known section from a section that no row has.
    bool sectionKnown = false;
    for (const ValueSetting &setting : table) {
        if (section != setting.section)
            continue;
        sectionKnown = true;
        if (name == setting.name)
            return SetValue(setting, value);
    }
    // Comes before the unknown-section answer, which would otherwise name a section "[]".
    if (section.empty())
        return "setting '" + name + "' outside any section";
    if (!sectionKnown)
        return "unknown section [" + section + "]";
    return "unknown setting '" + name + "' in [" + section + "]";
}

// inih calls this once for each setting it reads. A result of 0 would count as an error in inih,
// so a refused setting also returns 1 after its report.
int Handle(void *user, const char *section, const char *name, const char *value)
{
    Pass &pass = *static_cast<Pass *>(user);
    const std::string reason = SettingLine(pass.settings, section, name, value);
    if (!reason.empty())
        pass.Report(reason);
    return 1;  // reported here
}

}  // namespace

PlayerSettings ParseSettings(const std::string &text, const std::string &fileName,
                             std::vector<std::string> &problems)
{
    Pass pass;
    pass.text = &text;
    pass.fileName = &fileName;
    pass.problems = &problems;
    // Every line inih could not read was kept from it, so it finds no fault.
    ini_parse_stream(ReadLine, &pass, Handle, &pass);
    return pass.settings;
}
