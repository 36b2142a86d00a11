#pragma once
#include "shell/command_line.h"

#include <string>

// The game run with a demo file (see demo_format.h):
//   Record  plays normally and writes everything the game's logic takes from
//           outside to the file, as it goes;
//   Play    plays the file back in real time, frame for frame;
//   Time    plays it back as fast as the machine allows and reports the
//           frame rates.
// Each prints the summary line (demo_summary.h) on standard output when the
// run ends. A demo that cannot be played is refused before the window opens,
// with a message that names the file.
enum class DemoMode { Record, Play, Time };

// Environment variable of a playback: frame numbers (0 = the first),
// separated by spaces or commas, whose pictures are written as
// "ScreenShot-<frame>.bmp" as if F8 were held in them. The demo is left as
// it is, so two playbacks can be compared picture for picture.
constexpr const char *ScreenshotFramesVariable = "VANTREL_DEMO_SCREENSHOTS";

// Environment variable of a playback: a row of the resolution table as
// "WIDTHxHEIGHT", in which the playback opens its window instead of the one
// the game starts in (the benchmark times the golden demo at every row). The
// game is told that row's size wherever the recording told another.
constexpr const char *ResolutionVariable = "VANTREL_DEMO_RESOLUTION";

// `options` are the game's own. Returns the exit code: the game's own; 1
// when a recording could not be written whole or a playback went out of
// step; 2 when the file (or the resolution asked for) is refused before the
// game starts.
int RunGameWithDemo(DemoMode mode, const std::string &path, const LaunchOptions &options);
