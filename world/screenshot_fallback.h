#pragma once
#include <functional>
#include <string>

// Where a screenshot goes. The working folder first, as always; when that
// folder cannot be written (read-only or someone else's, common when the game
// is started from a desktop menu) the user's data folder instead, so a
// picture is never lost without a word. Pure: the writing and the folder
// are handed in.

struct ScreenshotOutcome {
    std::string path;              // the file written; empty when none could be
    bool inWorkingFolder = false;  // written where the game always wrote it
};

// Calls `write` with `name`; when it fails, asks `fallbackFolder` (only then,
// since asking may make the folder) and, when that is not empty, calls
// `write` with the folder followed by `name`. `write` returns whether the
// file could be opened.
ScreenshotOutcome SaveScreenshotWithFallback(const char *name, const std::function<bool(const char *path)> &write,
                                             const std::function<std::string()> &fallbackFolder);

// The line to print on standard error for an outcome, or empty when there is
// nothing to tell (the file is where it always was).
std::string ScreenshotNotice(const ScreenshotOutcome &outcome, const char *name);
