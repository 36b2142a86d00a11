/*
 * Turns the program's arguments into a CommandLine and builds the help and version texts. Two
 * tables describe the options, each row pairing a name and help text with a pointer to the
 * LaunchOptions member it sets. The parser and the usage text both walk these tables, so a new row
 * reaches both. Parsing goes from left to right and returns at the first misuse. Nothing here
 * prints or exits; the outcome is only returned.
 */
#include "shell/command_line.h"

#include "common/build_config.h"

#include <cstring>
#include <set>
#include <string>

namespace {

// Options that take no value and set a flag.
struct SwitchOption {
    const char *name;
    bool LaunchOptions::*field;
    const char *help;
};

// Options followed by a value (a file or a folder).
struct ValueOption {
    const char *name;
    const char *valueName;
    std::string LaunchOptions::*field;
    const char *help;
};

constexpr SwitchOption SwitchOptions[] = {
    {"--windowed", &LaunchOptions::windowed, "start in a window instead of full screen (F3 switches)"},
};

constexpr ValueOption ValueOptions[] = {
    {"--data", "DIR", &LaunchOptions::dataFolder, "look for art/ and sounds/ in DIR before anywhere else"},
    {"--record", "FILE", &LaunchOptions::recordDemo, "play, and record the game in the demo FILE"},
    {"--play", "FILE", &LaunchOptions::playDemo, "play the demo FILE back in real time (Escape stops)"},
    {"--timedemo", "FILE", &LaunchOptions::timeDemo, "play the demo FILE back as fast as possible and time it"},
};

// A run records or plays one demo at most.
bool TwoDemos(const LaunchOptions &options)
{
    // Each test adds 0 or 1, so a record and a play file together make 2. An empty string counts
    // as not given, which works because the parser refuses empty values. A further demo option has
    // to be added here by hand.
    const int demos = !options.recordDemo.empty() + !options.playDemo.empty() + !options.timeDemo.empty();
    return demos > 1;
}

constexpr const char *HelpName = "--help";
constexpr const char *VersionName = "--version";

CommandLine Misuse(std::string problem)
{
    // Starts from a fresh CommandLine, so options read before the problem are not handed back.
    CommandLine line;
    line.request = CommandLineRequest::Misuse;
    line.problem = std::move(problem);
    return line;
}

// The value's text when `argument` is "name=value"; null otherwise.
const char *AttachedValue(const char *argument, const char *name)
{
    const std::size_t length = std::strlen(name);
    // The prefix match must come first: it proves that argument[length] is at worst the
    // terminator. "--database=x" is no match for "--data", since 'b' stands where '=' must.
    if (std::strncmp(argument, name, length) != 0 || argument[length] != '=')
        return nullptr;
    return argument + length + 1;
}

// The option `argument` gives ("--data" for "--data=x" too); null for
// anything else.
const char *OptionNamed(const char *argument)
{
    for (const char *name : {HelpName, VersionName})
        if (std::strcmp(argument, name) == 0)
            return name;
    for (const SwitchOption &option : SwitchOptions)
        if (std::strcmp(argument, option.name) == 0)
            return option.name;
    // Returns the table's name, not the argument, so "--data x" and "--data=x" count as the same
    // option. Switches have no such form: "--windowed=1" is unknown.
    for (const ValueOption &option : ValueOptions)
        if (std::strcmp(argument, option.name) == 0 || AttachedValue(argument, option.name) != nullptr)
            return option.name;
    return nullptr;
}

void AddUsageLine(std::string &text, const std::string &left, const char *help)
{
    constexpr std::size_t Column = 18;
    text += "  " + left;
    // Pads to a common help column: "--windowed" has 10 characters and gets 8 spaces. A left part
    // of 18 or more still gets one.
    text.append(left.size() < Column ? Column - left.size() : 1, ' ');
    text += help;
    text += '\n';
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char *const argv[])
{
    CommandLine line;
    bool answered = false;        // --help or --version seen
    std::set<std::string> given;  // the options read so far
    for (int i = 1; i < argc; ++i) {
        const char *argument = argv[i];
        // Which of two values was meant cannot be known.
        const char *name = OptionNamed(argument);
        // Covers --help and --version too. A value taken from the following argument never reaches
        // this check.
        if (name != nullptr && !given.insert(name).second)
            return Misuse(std::string("option '") + name + "' given twice");
        // The first of --help and --version decides the request, but reading goes on, so "--help
        // --bogus" still ends as a misuse.
        auto answer = [&](CommandLineRequest request) {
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
                // The next argument is taken whatever it looks like, and i moves past it.
                // `argument` still points at the option's name, so the remaining rows are not
                // compared with the value.
                value = argv[++i];
            }
            if (value == nullptr)
                continue;
            if (*value == '\0')
                return Misuse(std::string("option '") + option.name + "' needs a " + option.valueName +
                              ", not an empty one");
            line.options.*option.field = value;
            // Tested after storing, so the later option is the one named: "--record a --play b"
            // reports --play.
            if (TwoDemos(line.options))
                return Misuse(std::string("option '") + option.name + "' cannot go with another demo option");
            known = true;
        }
        if (known)
            continue;
        // Reached only when no table row matched; the dash merely selects the wording.
        if (argument[0] == '-')
            return Misuse(std::string("unknown option '") + argument + "'");
        return Misuse(std::string("unexpected argument '") + argument + "'");
    }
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
    return text;
}

std::string VersionText()
{
    return std::string("Vantrel 1.0\nbuild configuration: ") + (IsRelease10 ? "1.0 release" : "current") + "\n";
}
