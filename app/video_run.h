// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "app/command_line.h"

// The export run: plays the demo of --play as fast as it can, with no window
// on any screen and no sound device, and makes it the video --video names
// (video/video_kind.h tells the kinds by extension), written whole or not
// at all. Prints the demo's summary line (on standard error when the video
// goes to standard output) and, on standard error, a progress line while a
// terminal shows it and the video's length, size and speed at the end.
//
// Returns 0 when the video is whole; 2 when refused before anything is
// written (an unknown extension, a name already taken, a demo that cannot be
// played); 1 when it could not be made (an encoder this FFmpeg lacks, a
// folder that cannot be written, a full disk, SIGINT or SIGTERM, a playback
// out of step), leaving no file.
int ExportVideo(const LaunchOptions &options);
