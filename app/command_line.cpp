// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/command_line.h"

#include "common/build_config.h"
#include "common/play_time.h"
#include "display/display_modes.h"
#include "display/resolution_names.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <utility>

namespace {

// Options that take no value and set a flag.
struct SwitchOption {
    const char *name;
    // The member to set, so the parser needs no code of its own for a new switch: a row in
    // SwitchOptions does.
    bool LaunchOptions::*field;
    const char *help;
};

// What a value option's text becomes once read.
struct OptionValues {
    // The texts wait here until the whole line is read, so checks between options do not depend on
    // their order: "--from 5 --play FILE" works as well as the reverse. An empty text means the
    // option was not given, which holds because ParseCommandLine refuses empty values.
    std::string resolution;
    std::string pace;
    std::string textScale;
    std::string screenshotsAt;
    std::string from;
    std::string to;
    std::string videoRate;
    std::string videoSize;
};

// Options followed by a value (a file, a folder, a size, a list), taken as
// written into LaunchOptions or, for those that are read further,
// OptionValues.
struct ValueOption {
    const char *name;
    const char *valueName;
    // Each row sets exactly one of `field` and `text`. The parser writes through `text` whenever
    // `field` is null, so a row with neither would write through a null member pointer.
    std::string LaunchOptions::*field;
    std::string OptionValues::*text;
    const char *help;
};

constexpr SwitchOption SwitchOptions[] = {
    {"--windowed", &LaunchOptions::windowed, "start in a window instead of full screen (F3 switches)"},
    {"--captions", &LaunchOptions::captions, "show the story's words at the bottom as it is spoken"},
};

// OptionNamed, ParseCommandLine and UsageText read this same table, so a row is at once
// recognised, stored and listed, in this order. An option that goes to OptionValues also needs its
// reading in ReadValues or the functions that it calls.
constexpr ValueOption ValueOptions[] = {
    {"--data", "DIR", &LaunchOptions::dataFolder, nullptr, "look for art/ and sounds/ in DIR before anywhere else"},
    {"--resolution", "WxH", nullptr, &OptionValues::resolution,
     "start at the size WxH, one of those F1 steps through, or full screen at the desktop's size (desktop)"},
    {"--pace", "frame|steady|auto", nullptr, &OptionValues::pace,
     "a step a frame, 60 steps a second, or steady unless at 60 Hz (auto)"},
    {"--text-scale", "N", nullptr, &OptionValues::textScale,
     "draw every text N times larger, 1-4 (1; at the desktop's size, its height / 768)"},
    {"--record", "FILE", &LaunchOptions::recordDemo, nullptr, "play, and record the game in the demo FILE"},
    {"--play", "FILE", &LaunchOptions::playDemo, nullptr, "play the demo FILE back in real time (Escape stops)"},
    {"--timedemo", "FILE", &LaunchOptions::timeDemo, nullptr, "play the demo FILE back as fast as possible and time it"},
    {"--screenshots-at", "N[,N...]", nullptr, &OptionValues::screenshotsAt,
     "with --play or --timedemo: frame N (0 first) to ScreenShot-N.bmp"},
    {"--from", "TIME", nullptr, &OptionValues::from,
     "with --play or --timedemo: start at TIME (12.5 s, or m:ss as 1:05.25)"},
    {"--to", "TIME", nullptr, &OptionValues::to, "with --play or --timedemo: end at TIME (as for --from)"},
    {"--video", "FILE", &LaunchOptions::video, nullptr,
     "with --play: make the demo the video FILE (.webm .mkv .mp4; - stdout)"},
    {"--video-rate", "N", nullptr, &OptionValues::videoRate, "with --video: N frames a second (24-240; 60)"},
    {"--video-size", "WxH", nullptr, &OptionValues::videoSize,
     "with --video: pictures of W x H (even; the demo's first size)"},
};

// A run records or plays one demo at most.
bool TwoDemos(const LaunchOptions &options)
{
    // Each comparison counts as 0 or 1. ParseCommandLine asks after every value it stores, so its
    // message names the option that made the demos two.
    const int demos = !options.recordDemo.empty() + !options.playDemo.empty() + !options.timeDemo.empty();
    return demos > 1;
}

constexpr const char *HelpName = "--help";
constexpr const char *VersionName = "--version";

CommandLine Misuse(std::string problem)
{
    // Starts from a fresh CommandLine: the options read so far and an earlier --help or --version
    // are dropped, so a misuse outranks both.
    CommandLine line;
    line.request = CommandLineRequest::Misuse;
    line.problem = std::move(problem);
    return line;
}

// The value's text when `argument` is "name=value"; null otherwise.
const char *AttachedValue(const char *argument, const char *name)
{
    const std::size_t length = std::strlen(name);
    // The '=' must follow the name at once, which keeps "--video" from claiming "--video-rate=30":
    // the character after its 7 is '-'. That character is read only when the whole name matched,
    // so it is at worst the terminator.
    if (std::strncmp(argument, name, length) != 0 || argument[length] != '=')
        return nullptr;
    // For "--data=" this is an empty text and not null, so the caller can tell an empty value from
    // another option.
    return argument + length + 1;
}

// The option `argument` gives ("--data" for "--data=x" too); null for
// anything else.
const char *OptionNamed(const char *argument)
{
    for (const char *name : {HelpName, VersionName})
        if (std::strcmp(argument, name) == 0)
            return name;
    // A switch matches only when written alone: "--windowed=1" finds no name here and ends as an
    // unknown option.
    for (const SwitchOption &option : SwitchOptions)
        if (std::strcmp(argument, option.name) == 0)
            return option.name;
    for (const ValueOption &option : ValueOptions)
        if (std::strcmp(argument, option.name) == 0 || AttachedValue(argument, option.name) != nullptr)
            return option.name;
    return nullptr;
}

// Frame numbers separated by commas, each whole, from 0 to 2^32 - 1.
bool FrameList(const std::string &text, std::set<std::uint32_t> &frames)
{
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        // Without a further comma the count is far longer than the text, and substr stops at its
        // end. For "3,7" the pieces are "3" and "7"; "3," leaves an empty last piece, which is
        // refused.
        const std::string number = text.substr(start, comma - start);
        if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
            return false;
        // strtoull sets errno on overflow but does not clear it on success, so an old ERANGE would
        // refuse a good number. The second test catches what fits 64 bits but not 32: 4294967295
        // passes, 4294967296 does not.
        errno = 0;
        const unsigned long long frame = std::strtoull(number.c_str(), nullptr, 10);
        if (errno == ERANGE || frame > UINT32_MAX)
            return false;
        // The set sorts the frames and drops repeats. Frames added before a bad piece stay in it,
        // which does no harm as the caller then gives up the options.
        frames.insert(static_cast<std::uint32_t>(frame));
        if (comma == std::string::npos)
            return true;
        start = comma + 1;
    }
}

// A whole number from `low` to `high`, written plainly.
bool NumberIn(const std::string &text, int low, int high, int &number)
{
    // Nine digits at most keep the value below 10^9, which an int holds, so atoi cannot overflow.
    // Signs, spaces and points are refused; leading zeros pass, so "007" is 7.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    // Written before the range is tested, so after a false return `number` may hold a value out of
    // bounds.
    number = std::atoi(text.c_str());
    return number >= low && number <= high;
}

// "WxH" with even sides within the bounds: the encoders halve colour's
// resolution both ways.
bool VideoSize(const std::string &text, int &width, int &height)
{
    const std::size_t x = text.find('x');
    // Splits at the first 'x': "1280x720" gives 1280 and 720, while in "640x480x2" the second part
    // is "480x2" and fails as a number. The width may already be set when the height is refused.
    if (x == std::string::npos || !NumberIn(text.substr(0, x), MinVideoSide, MaxVideoSide, width) ||
        !NumberIn(text.substr(x + 1), MinVideoSide, MaxVideoSide, height))
        return false;
    return width % 2 == 0 && height % 2 == 0;
}

// --from and --to: times, with a playback, the one before the other.
std::string ReadClipValues(const OptionValues &values, LaunchOptions &options)
{
    // The members are references, so the loop reads the texts in place and stores each time
    // straight into `options`.
    const struct {
        const char *name;
        const std::string &text;
        std::optional<std::uint32_t> &milliseconds;
    } times[] = {{"--from", values.from, options.clipFromMs}, {"--to", values.to, options.clipToMs}};
    for (const auto &time : times) {
        if (time.text.empty())
            continue;
        // Asked before the time is read, so a --from without a playback is told so even when its
        // TIME is wrong too.
        if (options.playDemo.empty() && options.timeDemo.empty())
            return std::string("option '") + time.name + "' needs --play or --timedemo";
        time.milliseconds = ReadPlayTime(time.text);
        if (!time.milliseconds)
            return std::string("option '") + time.name + "' needs a TIME in seconds (12.5) or m:ss (1:05.25), not '" +
                   time.text + "'";
    }
    // Both must be given to be compared, and equal times are refused as well, since a clip from 5
    // to 5 would be empty.
    if (options.clipFromMs && options.clipToMs && *options.clipFromMs >= *options.clipToMs)
        return "option '--to' needs a TIME after --from's, not '" + values.to + "'";
    return "";
}

std::string ReadVideoValues(const OptionValues &values, LaunchOptions &options)
{
    if (!options.video.empty() && options.playDemo.empty())
        return "option '--video' needs --play";
    // A video is drawn where no desktop is; its own size is --video-size.
    if (!options.video.empty() && options.resolutionRow == DesktopRow)
        return "option '--resolution': a video has no desktop; --video-size gives its size";
    const bool videoOption = !values.videoRate.empty() || !values.videoSize.empty();
    // When both options came without --video, the message names --video-rate.
    if (videoOption && options.video.empty())
        return std::string("option '") + (values.videoRate.empty() ? "--video-size" : "--video-rate") +
               "' needs --video";
    // The number goes straight into `options`; without the option the default rate stays.
    if (!values.videoRate.empty() && !NumberIn(values.videoRate, MinVideoRate, MaxVideoRate, options.videoRate))
        return "option '--video-rate' needs a whole number from " + std::to_string(MinVideoRate) + " to " +
               std::to_string(MaxVideoRate) + ", not '" + values.videoRate + "'";
    if (!values.videoSize.empty() && !VideoSize(values.videoSize, options.videoWidth, options.videoHeight))
        return "option '--video-size' needs WxH with even sides from " + std::to_string(MinVideoSide) + " to " +
               std::to_string(MaxVideoSide) + ", not '" + values.videoSize + "'";
    // Sides that pass one by one can still make too large a picture. 7680x480 has 3686400 pixels,
    // just the limit of 2560x1440, while 3840x2160 has 8294400 and is refused. Without
    // --video-size the sides are 0 and the product passes.
    if (std::int64_t{options.videoWidth} * options.videoHeight > MaxVideoPixels)
        return "option '--video-size' needs at most " + std::to_string(MaxVideoPixels) + " pixels (as " +
               std::to_string(LargestVideoWidth) + "x" + std::to_string(LargestVideoHeight) +
               "), which keep the export within 1 GB of memory, not '" + values.videoSize + "'";
    return "";
}

// Turns the values read further into options; empty, or the misuse.
std::string ReadValues(const OptionValues &values, LaunchOptions &options)
{
    // Reads in a fixed order and returns the first problem, so of several misuses the one told
    // does not depend on the order of the arguments. The resolution has to come before
    // ReadVideoValues, which looks at its row.
    int row = 0;
    if (!values.resolution.empty()) {
        if (!ResolutionRowNamed(values.resolution, row))
            return "option '--resolution': " + values.resolution + " is not one of the sizes F1 steps through";
        options.resolutionRow = row;
    }
    if (!values.pace.empty()) {
        StepPace pace = StepPace::Auto;
        if (!StepPaceNamed(values.pace, pace))
            return "option '--pace' needs frame, steady or auto, not '" + values.pace + "'";
        // Any valid pace is refused with a playback, even one equal to the demo's own.
        if (!options.playDemo.empty() || !options.timeDemo.empty())
            return "option '--pace' cannot go with a playback: a demo plays at the pace it was recorded at";
        options.pace = pace;
    }
    // 0 stands for not given, as it lies outside the accepted 1 to 4; options.textScale then keeps
    // its default.
    int scale = 0;
    if (!values.textScale.empty() && !NumberIn(values.textScale, MinTextScale, MaxTextScale, scale))
        return "option '--text-scale' needs a whole number from 1 to 4, not '" + values.textScale + "'";
    if (scale != 0)
        options.textScale = scale;
    if (!values.screenshotsAt.empty()) {
        if (options.playDemo.empty() && options.timeDemo.empty())
            return "option '--screenshots-at' needs --play or --timedemo";
        if (!FrameList(values.screenshotsAt, options.screenshotFrames))
            return "option '--screenshots-at' needs frame numbers separated by commas, not '" +
                   values.screenshotsAt + "'";
    }
    const std::string problem = ReadClipValues(values, options);
    return problem.empty() ? ReadVideoValues(values, options) : problem;
}

void AddUsageLine(std::string &text, const std::string &left, const char *help)
{
    constexpr std::size_t Column = 26;
    text += "  " + left;
    // Pads `left` to 26 characters so the help texts line up: "--windowed" has 10 and gets 16
    // spaces. A longer one still gets one space, so the two never run together.
    text.append(left.size() < Column ? Column - left.size() : 1, ' ');
    text += help;
    text += '\n';
}

// The viewer's keys (demo/viewer_controls.h) and pad buttons
// (demo/viewer_pad.h), as --help lists them.
constexpr std::pair<const char *, const char *> ViewerKeys[] = {
    {"Space", "pause, or go on (also into the end text)"},
    {"Right, Left", "5 s on, or back (with Shift, 30 s)"},
    {"Home, End", "the start, or the last 5 s"},
    {"Up, Down (+, -)", "twice, or half, the speed (1/8 to 16)"},
    {". ,", "while paused: one frame on, or back"},
    {"] [", "the next, or the previous, point scored"},
    {"PageDown, PageUp", "the next, or the previous, song change"},
    {"click, drag on the bar", "go to that moment"},
    {"F8", "the picture shown to ScreenShot-N.bmp, N its frame"},
    {"Escape", "stop"},
};
constexpr std::pair<const char *, const char *> ViewerPadButtons[] = {
    {"A", "pause, or go on"},
    {"shoulders", "5 s on (right), or back (left)"},
    {"triggers", "twice (right), or half (left), the speed"},
    {"D-pad right, left", "while paused: one frame on, or back"},
};

}  // namespace

// Goes through the arguments once: repeats are refused first, then --help and --version are noted,
// then the two tables are tried. Values that need more reading are handled after the loop, when
// the demo options are known.
CommandLine ParseCommandLine(int argc, const char *const argv[])
{
    CommandLine line;
    OptionValues values;
    bool answered = false;        // --help or --version seen
    std::set<std::string> given;  // the options read so far
    for (int i = 1; i < argc; ++i) {
        const char *argument = argv[i];
        // Which of two values was meant cannot be known.
        const char *name = OptionNamed(argument);
        // OptionNamed gives "--data" for both "--data x" and "--data=y", so mixing the forms
        // counts as a repeat. An unknown argument has no name and is refused at the end of the
        // loop.
        if (name != nullptr && !given.insert(name).second)
            return Misuse(std::string("option '") + name + "' given twice");
        auto answer = [&](CommandLineRequest request) {
            // Only the first request is kept, but reading goes on, so a misuse after --help is
            // still found.
            if (!answered)
                line.request = request;
            answered = true;
        };
        if (std::strcmp(argument, HelpName) == 0) {
            answer(CommandLineRequest::Help);
            continue;
        }
        if (std::strcmp(argument, VersionName) == 0) {
            answer(CommandLineRequest::Version);
            continue;
        }

        bool known = false;
        for (const SwitchOption &option : SwitchOptions) {
            if (std::strcmp(argument, option.name) == 0) {
                line.options.*option.field = true;
                known = true;
            }
        }
        for (const ValueOption &option : ValueOptions) {
            const char *value = AttachedValue(argument, option.name);
            if (value == nullptr && std::strcmp(argument, option.name) == 0) {
                if (i + 1 >= argc)
                    return Misuse(std::string("option '") + option.name + "' needs a " + option.valueName);
                // Takes the next argument whatever it looks like, which lets "--video -" name
                // standard output, and moves `i` on so the loop does not read it again.
                value = argv[++i];
            }
            if (value == nullptr)
                continue;
            // Must be refused here, because an empty text means not given in both LaunchOptions
            // and OptionValues.
            if (*value == '\0')
                return Misuse(std::string("option '") + option.name + "' needs a " + option.valueName +
                              ", not an empty one");
            if (option.field)
                line.options.*option.field = value;
            else
                values.*option.text = value;
            if (TwoDemos(line.options))
                return Misuse(std::string("option '") + option.name + "' cannot go with another demo option");
            known = true;
        }
        if (known)
            continue;
        // Only the wording differs: a leading '-' makes it an unknown option, anything else, an
        // empty argument included, a stray one.
        if (argument[0] == '-')
            return Misuse(std::string("unknown option '") + argument + "'");
        return Misuse(std::string("unexpected argument '") + argument + "'");
    }
    // Runs even after --help, so "--help --from 5" is a misuse for want of a playback.
    const std::string problem = ReadValues(values, line.options);
    if (!problem.empty())
        return Misuse(problem);
    return line;
}

std::string UsageText()
{
    std::string text = "Usage: vantrel [OPTION]...\nA first-person arena game.\n\nOptions:\n";
    for (const SwitchOption &option : SwitchOptions)
        AddUsageLine(text, option.name, option.help);
    for (const ValueOption &option : ValueOptions)
        AddUsageLine(text, std::string(option.name) + " " + option.valueName, option.help);
    AddUsageLine(text, HelpName, "print this help and exit");
    AddUsageLine(text, VersionName, "print the version and build configuration and exit");
    text += "\nKeys while a demo plays (--play):\n";
    for (const auto &[keys, what] : ViewerKeys)
        AddUsageLine(text, keys, what);
    text += "A jump or step onto the last frame stops paused before the end text.\n";
    text += "\nA game pad while a demo plays:\n";
    for (const auto &[buttons, what] : ViewerPadButtons)
        AddUsageLine(text, buttons, what);
    return text;
}

std::string VersionText()
{
    return std::string("Vantrel 1.0\nbuild configuration: ") + (IsRelease10 ? "optimised" : "current") + "\n";
}
