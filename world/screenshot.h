#pragma once

// The screenshot: the pixels of the current GL viewport (read from its
// lower-left corner) written as an uncompressed 24-bit bottom-up BMP file.
//
// F8 only asks for one; the frame body takes it just before presenting the
// frame, while the back buffer still holds the finished picture (after a
// buffer swap its contents are undefined on many drivers).

// Name of the file F8 writes in the working directory (or, when that cannot
// be written, in the user's data folder; see screenshot_fallback.h).
constexpr const char *ScreenshotFileName = "ScreenShot.bmp";

// Reads the viewport's pixels and writes them to `fileName`, replacing any
// file there. False, with nothing written, when the file cannot be opened.
// Needs a current GL context; the pack state is left at alignment 4, no row
// length, no skips.
bool WriteScreenshot(const char *fileName);

// The screenshot action (F8, held: once per frame while held). Asks for
// `fileName` to be written from the current frame (each name asked for once
// per frame); always true. F8 asks for "ScreenShot.bmp"; a playback asks for
// the numbered pictures of --screenshots-at.
bool ActScreenshot(const char *fileName = ScreenshotFileName);

// Run by the frame body right before it presents the frame: writes the
// screenshots asked for since the last call, and clears the wishes.
// When it lands outside the working folder, or nowhere, a line on standard
// error says so, once for as long as that stays so (F8 held writes on every
// frame).
void TakeRequestedScreenshot();
