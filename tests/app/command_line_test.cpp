// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/command_line.h"

#include "common/build_config.h"
#include "display/display_modes.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// Puts a program name in front, as argv[0], so the cases list just what a user types. The list is
// taken by value, which leaves a case's own arguments unchanged for its trace.
CommandLine Parse(std::vector<const char *> arguments)
{
    arguments.insert(arguments.begin(), "vantrel");
    return ParseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

// The arguments as one line, for a case's trace.
std::string Spelled(const std::vector<const char *> &arguments)
{
    // Each argument is followed by a space, the last one too; the text serves only for traces.
    std::string line;
    for (const char *argument : arguments)
        line += std::string(argument) + " ";
    return line;
}

// Checks the line's problem against `problem` (empty: none) and that one is
// told as a misuse; true when the line was read, so its values are due.
bool ReadAsWanted(const CommandLine &line, const char *problem)
{
    EXPECT_EQ(line.problem, problem);
    // An empty string means that no problem is expected. The caller then goes on to the values
    // even if the check above has failed, since EXPECT does not stop the test.
    if (*problem == '\0')
        return true;
    EXPECT_EQ(line.request, CommandLineRequest::Misuse);
    return false;
}

// One command line and what should come of it. For a Misuse the `windowed` and `dataFolder`
// columns are fillers, as the test skips them.
struct Case {
    std::vector<const char *> arguments;
    CommandLineRequest request;
    bool windowed;
    const char *dataFolder;
    const char *problem;  // the start of the misuse line; empty otherwise
};

// The near misses matter as much as the good lines: "--dat" is not taken as short for "--data", a
// switch accepts no "=yes", and an empty value is refused whether it comes as its own argument or
// after "=". With "--version" before "--help", the request stays Version.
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
        // Brackets around each argument make an empty one visible: "--data" with an empty value
        // shows as [--data] [].
        std::string shown;
        for (const char *argument : c.arguments)
            shown += std::string(" [") + argument + "]";
        SCOPED_TRACE("arguments:" + shown);
        const CommandLine line = Parse(c.arguments);
        EXPECT_EQ(line.request, c.request);
        // Checked for good lines as well, where the empty text shows that nothing was complained
        // about.
        EXPECT_EQ(line.problem, c.problem);
        // After a misuse the options are not compared, so these cases leave open what they hold.
        if (c.request == CommandLineRequest::Misuse)
            continue;
        EXPECT_EQ(line.options.windowed, c.windowed);
        EXPECT_EQ(line.options.dataFolder, c.dataFolder);
    }
}

// Each case gives one demo option and compares all three fields, so a name stored in the wrong one
// fails twice: where it is missing and where it should not be.
TEST(ParseCommandLine, EachDemoOptionNamesItsOwnFile)
{
    struct DemoCase {
        std::vector<const char *> arguments;
        // The expected file names; an empty one means the option was not given.
        const char *record, *play, *time;
    };
    const DemoCase cases[] = {
        {{"--record", "won.demo"}, "won.demo", "", ""},
        {{"--play=won.demo", "--windowed"}, "", "won.demo", ""},
        {{"--timedemo=b"}, "", "", "b"},
    };
    for (const DemoCase &c : cases) {
        const CommandLine line = Parse(c.arguments);
        // The first argument is enough to tell the cases apart in a failure.
        EXPECT_EQ(line.request, CommandLineRequest::Play) << c.arguments[0];
        EXPECT_EQ(line.options.recordDemo, c.record);
        EXPECT_EQ(line.options.playDemo, c.play);
        EXPECT_EQ(line.options.timeDemo, c.time);
    }
}

TEST(ParseCommandLine, ReadsTheStartingSizeAndThePlaybacksPictures)
{
    // `row` is the expected place in the list of sizes, `frames` the expected pictures. Both are
    // compared for lines that were read, not for refused ones.
    struct ValueCase {
        std::vector<const char *> arguments;
        int row;  // -1: none
        std::set<std::uint32_t> frames;
        const char *problem;  // empty: read
    };
    // Sizes must match exactly: a capital X or "Desktop" is refused. 1680x1050 is row 3 or
    // unknown, depending on IsRelease10. In the frame list a repeated 150 counts once, 4294967295
    // is the largest 32-bit number and still read, and one more is refused, as are a sign, an
    // empty entry and a space.
    const ValueCase cases[] = {
        {{"--resolution", "1024x768"}, 2, {}, ""},
        {{"--resolution=640x480", "--play", "a.demo"}, 0, {}, ""},
        {{"--resolution", "1680x1050"}, IsRelease10 ? -1 : 3, {},
         IsRelease10 ? "option '--resolution': 1680x1050 is not one of the sizes F1 steps through" : ""},
        {{"--resolution", "1024x769"}, -1, {}, "option '--resolution': 1024x769 is not one of the sizes F1 steps through"},
        {{"--resolution", "1024X768"}, -1, {}, "option '--resolution': 1024X768 is not one of the sizes F1 steps through"},
        {{"--resolution", "desktop"}, DesktopRow, {}, ""},
        {{"--resolution", "Desktop"}, -1, {}, "option '--resolution': Desktop is not one of the sizes F1 steps through"},
        {{"--timedemo", "a.demo", "--screenshots-at", "0,150,300,150"}, -1, {0, 150, 300}, ""},
        {{"--screenshots-at=4294967295", "--play", "a.demo"}, -1, {4294967295u}, ""},
        {{"--play", "a.demo", "--screenshots-at", "-1"}, -1, {},
         "option '--screenshots-at' needs frame numbers separated by commas, not '-1'"},
        {{"--play", "a.demo", "--screenshots-at", "4294967296"}, -1, {},
         "option '--screenshots-at' needs frame numbers separated by commas, not '4294967296'"},
        {{"--play", "a.demo", "--screenshots-at", "1,,2"}, -1, {},
         "option '--screenshots-at' needs frame numbers separated by commas, not '1,,2'"},
        {{"--play", "a.demo", "--screenshots-at", "1 2"}, -1, {},
         "option '--screenshots-at' needs frame numbers separated by commas, not '1 2'"},
        {{"--screenshots-at", "5"}, -1, {}, "option '--screenshots-at' needs --play or --timedemo"},
        {{"--record", "a.demo", "--screenshots-at", "5"}, -1, {}, "option '--screenshots-at' needs --play or --timedemo"},
    };
    for (const ValueCase &c : cases) {
        // Reads the second argument without a check, so every case here must have at least two.
        SCOPED_TRACE(std::string(c.arguments[0]) + " " + c.arguments[1]);
        const CommandLine line = Parse(c.arguments);
        EXPECT_EQ(line.problem, c.problem);
        // A refused line must also be marked as a misuse; its values are then skipped.
        if (*c.problem != '\0') {
            EXPECT_EQ(line.request, CommandLineRequest::Misuse);
            continue;
        }
        // value_or turns "no size given" into the -1 of the table.
        EXPECT_EQ(line.options.resolutionRow.value_or(-1), c.row);
        EXPECT_EQ(line.options.screenshotFrames, c.frames);
    }
}

TEST(ParseCommandLine, ReadsTheTextScaleForEveryRun)
{
    // `scale` without a value means the option is absent or was refused.
    struct ScaleCase {
        std::vector<const char *> arguments;
        std::optional<int> scale;
        const char *problem;  // empty: read
    };
    // Both ends, 1 and 4, are read and their neighbours 0 and 5 refused. "2.0" is refused although
    // its value would fit, because the number must be written whole.
    const ScaleCase cases[] = {
        {{"--windowed"}, std::nullopt, ""},
        {{"--text-scale", "1"}, 1, ""},
        {{"--text-scale=4", "--play", "a.demo"}, 4, ""},  // a display choice: playbacks take it too
        {{"--record", "a.demo", "--text-scale", "2"}, 2, ""},
        {{"--text-scale", "0"}, std::nullopt, "option '--text-scale' needs a whole number from 1 to 4, not '0'"},
        {{"--text-scale", "5"}, std::nullopt, "option '--text-scale' needs a whole number from 1 to 4, not '5'"},
        {{"--text-scale", "2.0"}, std::nullopt, "option '--text-scale' needs a whole number from 1 to 4, not '2.0'"},
        {{"--text-scale", "-2"}, std::nullopt, "option '--text-scale' needs a whole number from 1 to 4, not '-2'"},
    };
    for (const ScaleCase &c : cases) {
        // The last argument is the scale itself in most cases, and every case has at least one.
        SCOPED_TRACE(c.arguments.back());
        const CommandLine line = Parse(c.arguments);
        EXPECT_EQ(line.problem, c.problem);
        // The expected request follows from the problem, so the table needs no column for it.
        EXPECT_EQ(line.request, *c.problem == '\0' ? CommandLineRequest::Play : CommandLineRequest::Misuse);
        // Compared after a misuse too: a refused scale must leave the option unset.
        EXPECT_EQ(line.options.textScale, c.scale);
    }
}

// Captions go with every run: a recording keeps them, a playback or a video
// of a demo recorded without them adds them.
TEST(ParseCommandLine, CaptionsAreAskedForEveryRun)
{
    // The option is tried alone, after and before a demo option, and with a video, so neither its
    // place nor its company may matter.
    const std::vector<std::vector<const char *>> asking = {
        {"--captions"},
        {"--record", "a.demo", "--captions"},
        {"--captions", "--play", "a.demo"},
        {"--play", "a.demo", "--video", "a.webm", "--captions"},
    };
    for (const auto &arguments : asking) {
        SCOPED_TRACE(arguments.back());
        const CommandLine line = Parse(arguments);
        // The problem is printed on a failure, since it says why the line was refused.
        EXPECT_EQ(line.request, CommandLineRequest::Play) << line.problem;
        EXPECT_TRUE(line.options.captions);
    }
    // The counterpart of the loop: without the option captions stay off, so a field that was true
    // by default would be noticed.
    EXPECT_FALSE(Parse({"--windowed"}).options.captions);
    // A switch without a value falls under the same once-only rule as the options with one.
    EXPECT_EQ(Parse({"--captions", "--captions"}).problem, "option '--captions' given twice");
}

TEST(ParseCommandLine, ReadsThePaceForPlayAndRecordingOnly)
{
    // `pace` without a value stands both for a line that gives none and for one that is refused.
    struct PaceCase {
        std::vector<const char *> arguments;
        std::optional<StepPace> pace;
        const char *problem;  // empty: read
    };
    // Shared by three cases below, as the answer is the same for --play, --timedemo and a video
    // made from a playback.
    const char *const AtTheRecordedPace =
        "option '--pace' cannot go with a playback: a demo plays at the pace it was recorded at";
    // The words are matched with their case, so "Steady" is refused. In the last three cases the
    // word itself is valid and it is the playback that rules it out.
    const PaceCase cases[] = {
        {{"--windowed"}, std::nullopt, ""},
        {{"--pace", "frame"}, StepPace::Frame, ""},
        {{"--pace=steady"}, StepPace::Steady, ""},
        {{"--pace", "auto"}, StepPace::Auto, ""},
        {{"--pace", "Steady"}, std::nullopt, "option '--pace' needs frame, steady or auto, not 'Steady'"},
        {{"--pace", "steady", "--record", "a.demo"}, StepPace::Steady, ""},
        {{"--record", "a.demo", "--pace=frame"}, StepPace::Frame, ""},
        {{"--play", "a.demo", "--pace", "frame"}, std::nullopt, AtTheRecordedPace},
        {{"--timedemo", "a.demo", "--pace", "auto"}, std::nullopt, AtTheRecordedPace},
        {{"--play", "a.demo", "--video", "a.mkv", "--pace", "steady"}, std::nullopt, AtTheRecordedPace},
    };
    for (const PaceCase &c : cases) {
        // Some cases have a single argument, such as "--pace=steady", so the second is read only
        // when there is one.
        SCOPED_TRACE(c.arguments.size() > 1 ? std::string(c.arguments[0]) + " " + c.arguments[1] : c.arguments[0]);
        const CommandLine line = Parse(c.arguments);
        EXPECT_EQ(line.problem, c.problem);
        EXPECT_EQ(line.request, *c.problem ? CommandLineRequest::Misuse : CommandLineRequest::Play);
        // Also compared for refused lines: a valid word next to a playback must not be left behind
        // in the options.
        EXPECT_EQ(line.options.pace, c.pace);
    }
}

TEST(ParseCommandLine, ReadsTheVideosOptionsOnlyWithAPlayback)
{
    // Without the options the rate is 60 and both sides are 0, which stands for no size given.
    // Refused lines carry the same numbers as fillers.
    struct VideoCase {
        std::vector<const char *> arguments;
        const char *video;
        int rate;
        int width;
        int height;
        const char *problem;  // empty: read
    };
    // Each limit is tried from both sides. Rates of 24 and 240 pass, 23 and 241 do not; a side of
    // 16 passes, while 14 is too short and 641 is odd. 2560 x 1440 is exactly the 3686400 pixels
    // allowed, and 2560 x 1442 = 3691520 is over. A side of 99999999999 fails the range of a side,
    // so it gets that message and not the one about pixels.
    const VideoCase cases[] = {
        {{"--play", "a.demo", "--video", "a.webm"}, "a.webm", 60, 0, 0, ""},
        {{"--video=-", "--play=a.demo", "--video-rate=24", "--video-size=1024x768"}, "-", 24, 1024, 768, ""},
        {{"--play", "a", "--video", "a.mkv", "--video-rate", "240", "--video-size", "16x7680"}, "a.mkv", 240, 16, 7680,
         ""},
        {{"--video", "a.webm"}, "", 60, 0, 0, "option '--video' needs --play"},
        {{"--timedemo", "a", "--video", "a.webm"}, "", 60, 0, 0, "option '--video' needs --play"},
        {{"--play", "a", "--video", "a.webm", "--resolution", "desktop"}, "", 60, 0, 0,
         "option '--resolution': a video has no desktop; --video-size gives its size"},
        {{"--play", "a", "--video-rate", "30"}, "", 60, 0, 0, "option '--video-rate' needs --video"},
        {{"--play", "a", "--video-size", "64x64"}, "", 60, 0, 0, "option '--video-size' needs --video"},
        {{"--play", "a", "--video", "v.mkv", "--video-rate", "23"}, "", 60, 0, 0,
         "option '--video-rate' needs a whole number from 24 to 240, not '23'"},
        {{"--play", "a", "--video", "v.mkv", "--video-rate", "241"}, "", 60, 0, 0,
         "option '--video-rate' needs a whole number from 24 to 240, not '241'"},
        {{"--play", "a", "--video", "v.mkv", "--video-rate", "+60"}, "", 60, 0, 0,
         "option '--video-rate' needs a whole number from 24 to 240, not '+60'"},
        {{"--play", "a", "--video", "v.mkv", "--video-size", "641x480"}, "", 60, 0, 0,
         "option '--video-size' needs WxH with even sides from 16 to 7680, not '641x480'"},
        {{"--play", "a", "--video", "v.mkv", "--video-size", "14x480"}, "", 60, 0, 0,
         "option '--video-size' needs WxH with even sides from 16 to 7680, not '14x480'"},
        {{"--play", "a", "--video", "v.mkv", "--video-size", "640x"}, "", 60, 0, 0,
         "option '--video-size' needs WxH with even sides from 16 to 7680, not '640x'"},
        {{"--play", "a", "--video", "v.mkv", "--video-size", "2560x1440"}, "v.mkv", 60, 2560, 1440, ""},
        {{"--play", "a", "--video", "v.mkv", "--video-size", "2560x1442"}, "", 60, 0, 0,
         "option '--video-size' needs at most 3686400 pixels (as 2560x1440), which keep the export within 1 GB of "
         "memory, not '2560x1442'"},
        {{"--play", "a", "--video", "v.mkv", "--video-size", "7680x7680"}, "", 60, 0, 0,
         "option '--video-size' needs at most 3686400 pixels (as 2560x1440), which keep the export within 1 GB of "
         "memory, not '7680x7680'"},
        {{"--play", "a", "--video", "v.mkv", "--video-size", "99999999999x480"}, "", 60, 0, 0,
         "option '--video-size' needs WxH with even sides from 16 to 7680, not '99999999999x480'"},
    };
    for (const VideoCase &c : cases) {
        // The whole line is traced, since many cases start with the same "--play a".
        SCOPED_TRACE(Spelled(c.arguments));
        const CommandLine line = Parse(c.arguments);
        // A refused line ends here, whether or not its problem matched, and its remaining columns
        // are not compared.
        if (!ReadAsWanted(line, c.problem))
            continue;
        EXPECT_EQ(line.options.video, c.video);
        EXPECT_EQ(line.options.videoRate, c.rate);
        EXPECT_EQ(line.options.videoWidth, c.width);
        EXPECT_EQ(line.options.videoHeight, c.height);
    }
}

TEST(ParseCommandLine, ReadsAClipsTimesOnlyWithAPlayback)
{
    // Times are expected in milliseconds; one without a value means the option was not given.
    struct ClipCase {
        std::vector<const char *> arguments;
        std::optional<std::uint32_t> from, to;
        const char *problem;  // empty: read
    };
    // 1:05.25 is 60 + 5.25 seconds, so 65250 ms, and 0.001 is the smallest step, 1 ms. After a
    // colon the seconds stop below 60, so 1:60 is refused. 4294968 seconds would be 4294968000 ms,
    // more than the 4294967295 that 32 bits hold. "20" and "0:20" are the same moment, which
    // leaves no clip between them, so --to must be later and not just equal.
    const ClipCase cases[] = {
        {{"--play", "a", "--from", "12.5", "--to", "1:05.25"}, 12500, 65250, ""},
        {{"--timedemo", "a", "--from=0:10"}, 10000, std::nullopt, ""},
        {{"--to", "20", "--play", "a", "--video", "v.mkv"}, std::nullopt, 20000, ""},
        {{"--play", "a", "--from", "0", "--to", "0.001"}, 0, 1, ""},
        {{"--from", "10"}, {}, {}, "option '--from' needs --play or --timedemo"},
        {{"--record", "a", "--to", "10"}, {}, {}, "option '--to' needs --play or --timedemo"},
        {{"--play", "a", "--from", "-1"}, {}, {},
         "option '--from' needs a TIME in seconds (12.5) or m:ss (1:05.25), not '-1'"},
        {{"--play", "a", "--to", "1:60"}, {}, {},
         "option '--to' needs a TIME in seconds (12.5) or m:ss (1:05.25), not '1:60'"},
        {{"--play", "a", "--from", "soon"}, {}, {},
         "option '--from' needs a TIME in seconds (12.5) or m:ss (1:05.25), not 'soon'"},
        {{"--play", "a", "--to", "4294968"}, {}, {},
         "option '--to' needs a TIME in seconds (12.5) or m:ss (1:05.25), not '4294968'"},
        {{"--play", "a", "--from", "20", "--to", "0:20"}, {}, {},
         "option '--to' needs a TIME after --from's, not '0:20'"},
        {{"--play", "a", "--from", "1:00", "--to", "30"}, {}, {},
         "option '--to' needs a TIME after --from's, not '30'"},
    };
    for (const ClipCase &c : cases) {
        SCOPED_TRACE(Spelled(c.arguments));
        const CommandLine line = Parse(c.arguments);
        if (!ReadAsWanted(line, c.problem))
            continue;
        // Both are optionals, so a missing time differs from a time of 0, which the case with
        // "--from 0" expects to find set.
        EXPECT_EQ(line.options.clipFromMs, c.from);
        EXPECT_EQ(line.options.clipToMs, c.to);
    }
}

TEST(UsageText, NamesEveryOptionWithItsValue)
{
    const std::string usage = UsageText();
    // Each entry is looked for with two spaces before it and one after. A mention inside a
    // sentence, with one space in front, does not count, and the value's name must be spelled out
    // to its end.
    for (const char *option :
         {"--windowed", "--data DIR", "--resolution WxH", "--pace frame|steady|auto", "--text-scale N", "--record FILE", "--play FILE", "--timedemo FILE",
          "--screenshots-at N[,N...]", "--from TIME", "--to TIME", "--video FILE", "--video-rate N",
          "--video-size WxH", "--help", "--version"})
        EXPECT_NE(usage.find(std::string("  ") + option + " "), std::string::npos) << option;
    // The text brings its own final line break, so whoever prints it need not add one.
    EXPECT_EQ(usage.back(), '\n');
}

TEST(VersionText, NamesTheGameAndThisBuildsConfiguration)
{
    // The whole text is compared, line breaks included. IsRelease10 decides the last word only;
    // the first line is the same in both builds.
    const std::string expected =
        std::string("Vantrel 1.0\nbuild configuration: ") + (IsRelease10 ? "optimised\n" : "current\n");
    EXPECT_EQ(VersionText(), expected);
}

}  // namespace
