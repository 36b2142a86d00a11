// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "shell/game_options.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>

// The command line, read once by main before anything else starts. Pure
// logic: no window, sound or file is touched here.

// The game's own options and the run's: which demo to record or play. Every
// field defaults to the game as it is without options.
struct LaunchOptions : GameOptions {
    // At most one of the three demo options; each names a demo file, empty: none.
    std::string recordDemo;  // --record FILE: play normally and write the game to FILE as it goes
    std::string playDemo;    // --play FILE: play FILE back in real time
    std::string timeDemo;    // --timedemo FILE: play FILE back as fast as possible and report the frame rates
    // --screenshots-at N[,N...] (with --play or --timedemo): frames, 0 the
    // first, whose pictures are written as "ScreenShot-N.bmp".
    std::set<std::uint32_t> screenshotFrames;
    // --video FILE (with --play): the demo becomes the video FILE instead of
    // playing on the screen; "-" is standard output. Empty: none.
    std::string video;
    int videoRate = 60;  // --video-rate N: frames a second, 24 to 240
    // --video-size WxH: the video's picture size; 0 x 0: the demo's first.
    int videoWidth = 0;
    int videoHeight = 0;
    // --from TIME / --to TIME (with a playback): the clip of the demo to play,
    // in game milliseconds; none: from its start / to its end. --from is
    // before --to when both are given; whether they fall within the demo is
    // only known once it is read.
    std::optional<std::uint32_t> clipFromMs;
    std::optional<std::uint32_t> clipToMs;
};

// The bounds of --video-rate and --video-size.
constexpr int MinVideoRate = 24;
constexpr int MaxVideoRate = 240;
constexpr int MinVideoSide = 16;
constexpr int MaxVideoSide = 7680;
// The most pixels a video's picture may have: those of the size named. The
// export's memory grows with them, most of it the encoders' (FFV1 keeps
// room for a whole frame's worst case, about 160 bytes a pixel): 2560 x 1440,
// lossless, peaks at 0.95 GB, inside the 1 GB the game keeps to
// (scripts/fuzz.sh).
constexpr int LargestVideoWidth = 2560;
constexpr int LargestVideoHeight = 1440;
constexpr std::int64_t MaxVideoPixels = std::int64_t{LargestVideoWidth} * LargestVideoHeight;

enum class CommandLineRequest {
    Play,     // run the game with `options`
    Help,     // print UsageText to standard output, exit 0
    Version,  // print VersionText to standard output, exit 0
    Misuse,   // print `problem` and UsageText to standard error, exit 2
};

struct CommandLine {
    CommandLineRequest request = CommandLineRequest::Play;
    LaunchOptions options;
    std::string problem;  // for Misuse: one line naming the offending argument
};

// Reads argv[1] .. argv[argc - 1]. An option that takes a value accepts it
// as the next argument or after '=' ("--data DIR", "--data=DIR"). The first
// misuse (an unknown option, an option given twice, a missing or empty
// value, a stray argument, a second demo option, a size not in the resolution
// table, a frame list that is not whole numbers separated by commas or comes
// without a playback, a time that is not one or comes without a playback, a
// --from not before --to, a video without --play, a video rate or size out
// of bounds or without a video) ends the reading; otherwise --help or
// --version, whichever comes first, wins over playing.
CommandLine ParseCommandLine(int argc, const char *const argv[]);

// The option list, one line each, ending with a line break.
std::string UsageText();

// "Vantrel 1.0" and the configuration this program was built in.
std::string VersionText();

// Exit codes of the program besides the game's own (0 after a game, 1 when
// the window could not be opened).
constexpr int MisuseExitCode = 2;
