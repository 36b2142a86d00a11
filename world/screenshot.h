// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/whole_file.h"

#include <string>

// The screenshot: the pixels of the window's drawing surface (read from its
// lower-left corner) written whole as an uncompressed 24-bit bottom-up BMP
// file. The drawable's real size is read, never the viewport's, which the
// window's Size messages set (a demo can say 65535 x 65535).
//
// F8 only asks for one; the frame body takes it just before presenting the
// frame, while the back buffer still holds the finished picture (after a
// buffer swap its contents are undefined on many drivers).

// Name of the file F8 writes in the working directory (or, when that cannot
// be written, in the user's data folder; see screenshot_fallback.h).
constexpr const char *ScreenshotFileName = "ScreenShot.bmp";

// Reads the drawable's pixels and writes them whole to `fileName` (see
// bmp_file.h). Returns what went wrong, with any file there left as it was,
// or an empty text. Needs a current GL context; the pack state is left at
// alignment 4, no row length, no skips.
std::string WriteScreenshot(const char *fileName);

// Whether the path a picture is written to is told on standard output, as
// for one the viewer of a playback asked for and looks for.
enum class PathTold { No, OnStandardOutput };

// Asks for the current frame's picture as `name`, a file name in the working
// folder, replacing a file there or only ever made new (a playback's numbered
// pictures). Every name asked for before the frame ends gets the picture;
// one asked for twice keeps the first wish.
void RequestScreenshot(const std::string &name = ScreenshotFileName, AtTheName atTheName = AtTheName::Replace,
                       PathTold told = PathTold::No);

// Whether the screenshot action asks for anything; true from the start. A
// playback turns it off while it plays, so a demo's own F8 presses (or a key
// its settings bind to the action) write nothing in the viewer's folder.
// A playback turns it off for its run with a ScopedSwitch
// (common/scoped_switch.h) over these two.
void ScreenshotActionWrites(bool writes);
bool ScreenshotActionWritesNow();

// The screenshot action (F8, held: once per frame while held). Asks for
// `fileName` to be written from the current frame (each name asked for once
// per frame), unless ScreenshotActionWrites turned it off; always true.
bool ActScreenshot(const char *fileName = ScreenshotFileName);

// Run by the frame body right before it presents the frame: writes the
// screenshots asked for since the last call, and clears the wishes. When one
// lands outside the working folder, or nowhere, a line on standard error says
// so and why, once for as long as that stays so (F8 held writes on every
// frame). A path to be told is told once written: "screenshot saved as PATH".
void TakeRequestedScreenshot();
