/*
 * Checks how a list of program arguments turns into a request, its options and a misuse message,
 * and what the usage and version texts say. Parse puts a program name in front of a case's
 * arguments and calls the parser. One table of cases covers requests, values and misuse, a smaller
 * one the three demo files. A misuse is compared by its request and message alone, not by its
 * options. The text checks call their functions directly.
 */
#include "shell/command_line.h"

#include "common/build_config.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Taken by value so that the name can be put in front: a lone '--windowed' goes in as two
// arguments. The array has no null after its last entry, so the parser has to stop by the count.
CommandLine Parse(std::vector<const char *> arguments)
{
    arguments.insert(arguments.begin(), "vantrel");
    return ParseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

struct Case {
    std::vector<const char *> arguments;
    CommandLineRequest request;
    bool windowed;
    const char *dataFolder;
    const char *problem;  // the start of the misuse line; empty otherwise
};

// A value can be the next argument or follow '=', and both forms count as the same option. It is
// consumed with its option: in '--data --windowed' the folder is '--windowed' and windowed stays
// false. Options read before a help request are kept. Two different demo options clash, while one
// demo option given twice gets the repeat message instead. A missing value and an empty one have
// separate messages.
const Case Cases[] = {
    {{}, CommandLineRequest::Play, false, "", ""},
    {{"--windowed"}, CommandLineRequest::Play, true, "", ""},
    {{"--data", "/opt/art set"}, CommandLineRequest::Play, false, "/opt/art set", ""},
    {{"--data=mine"}, CommandLineRequest::Play, false, "mine", ""},
    // A value is taken as it is, even when it looks like an option.
    {{"--data", "--windowed"}, CommandLineRequest::Play, false, "--windowed", ""},
    {{"--help"}, CommandLineRequest::Help, false, "", ""},
    {{"--version"}, CommandLineRequest::Version, false, "", ""},
    {{"--version", "--help"}, CommandLineRequest::Version, false, "", ""},
    {{"--windowed", "--help"}, CommandLineRequest::Help, true, "", ""},
    {{"--fullscreen"}, CommandLineRequest::Misuse, false, "", "unknown option '--fullscreen'"},
    {{"-h"}, CommandLineRequest::Misuse, false, "", "unknown option '-h'"},
    {{"--windowed=yes"}, CommandLineRequest::Misuse, false, "", "unknown option '--windowed=yes'"},
    {{"--dat", "x"}, CommandLineRequest::Misuse, false, "", "unknown option '--dat'"},
    {{"--data"}, CommandLineRequest::Misuse, false, "", "option '--data' needs a DIR"},
    {{"--data", ""}, CommandLineRequest::Misuse, false, "", "option '--data' needs a DIR, not an empty one"},
    {{"--data="}, CommandLineRequest::Misuse, false, "", "option '--data' needs a DIR, not an empty one"},
    {{"--record", "a", "--timedemo", "b"}, CommandLineRequest::Misuse, false, "",
     "option '--timedemo' cannot go with another demo option"},
    {{"art"}, CommandLineRequest::Misuse, false, "", "unexpected argument 'art'"},
    // Each option at most once, however its value is written: which of two
    // was meant cannot be known.
    {{"--data", "a", "--windowed", "--data", "b"}, CommandLineRequest::Misuse, false, "",
     "option '--data' given twice"},
    {{"--data=a", "--data", "a"}, CommandLineRequest::Misuse, false, "", "option '--data' given twice"},
    {{"--windowed", "--windowed"}, CommandLineRequest::Misuse, false, "", "option '--windowed' given twice"},
    {{"--timedemo", "a", "--timedemo", "b"}, CommandLineRequest::Misuse, false, "",
     "option '--timedemo' given twice"},
    {{"--play=a", "--play=a"}, CommandLineRequest::Misuse, false, "", "option '--play' given twice"},
    // A value that looks like an option is a value: it gives no option again.
    {{"--record", "a", "--data", "--record"}, CommandLineRequest::Play, false, "--record", ""},
    {{"--help", "--help"}, CommandLineRequest::Misuse, false, "", "option '--help' given twice"},
    {{"--version", "--windowed", "--version"}, CommandLineRequest::Misuse, false, "",
     "option '--version' given twice"},
    // A misuse wins over a help request on either side of it.
    {{"--help", "--bogus"}, CommandLineRequest::Misuse, false, "", "unknown option '--bogus'"},
    {{"--bogus", "--help"}, CommandLineRequest::Misuse, false, "", "unknown option '--bogus'"},
};

TEST(ParseCommandLine, ReadsEachCase)
{
    for (const Case &c : Cases) {
        // Brackets keep the arguments apart in the trace, so that an empty one shows as [] and a
        // space within one is not taken for a break.
        std::string shown;
        for (const char *argument : c.arguments)
            shown += std::string(" [") + argument + "]";
        SCOPED_TRACE("arguments:" + shown);
        const CommandLine line = Parse(c.arguments);
        EXPECT_EQ(line.request, c.request);
        EXPECT_EQ(line.problem, c.problem);
        if (c.request == CommandLineRequest::Misuse)
            continue;
        EXPECT_EQ(line.options.windowed, c.windowed);
        EXPECT_EQ(line.options.dataFolder, c.dataFolder);
    }
}

TEST(ParseCommandLine, EachDemoOptionNamesItsOwnFile)
{
    struct DemoCase {
        std::vector<const char *> arguments;
        const char *record, *play, *time;
    };
    // The two fields a case does not use must stay empty, so a file stored under the wrong option
    // is noticed.
    const DemoCase cases[] = {
        {{"--record", "won.demo"}, "won.demo", "", ""},
        {{"--play=won.demo", "--windowed"}, "", "won.demo", ""},
        {{"--timedemo=b"}, "", "", "b"},
    };
    for (const DemoCase &c : cases) {
        const CommandLine line = Parse(c.arguments);
        EXPECT_EQ(line.request, CommandLineRequest::Play) << c.arguments[0];
        EXPECT_EQ(line.options.recordDemo, c.record);
        EXPECT_EQ(line.options.playDemo, c.play);
        EXPECT_EQ(line.options.timeDemo, c.time);
    }
}

TEST(UsageText, NamesEveryOptionWithItsValue)
{
    const std::string usage = UsageText();
    // The spaces around each name matter: the one after it keeps '--data DIR' from matching the
    // start of a longer word.
    for (const char *option :
         {"--windowed", "--data DIR", "--record FILE", "--play FILE", "--timedemo FILE", "--help", "--version"})
        EXPECT_NE(usage.find(std::string("  ") + option + " "), std::string::npos) << option;
    EXPECT_EQ(usage.back(), '\n');
}

TEST(VersionText, NamesTheGameAndThisBuildsConfiguration)
{
    // IsRelease10 belongs to the build, so a run checks only the wording of its own configuration.
    const std::string expected =
        std::string("Vantrel 1.0\nbuild configuration: ") + (IsRelease10 ? "1.0 release\n" : "current\n");
    EXPECT_EQ(VersionText(), expected);
}

}  // namespace
