// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <functional>
#include <string>

// Where a screenshot goes. The working folder first, as always; when the
// file cannot be written there (a read-only folder or someone else's, common
// when the game is started from a desktop menu; a link, folder or FIFO at the
// name; a full disk) the user's data folder instead, so a picture is never
// lost without a word. Pure: the writing and the folder are handed in.

struct ScreenshotOutcome {
    std::string path;              // the file written; empty when none could be
    bool inWorkingFolder = false;  // written where the game always wrote it
    std::string problem;           // why the working folder's file was not written
    std::string fallbackProblem;   // why the user data folder's was not, when it was tried
};

// Calls `write` with `name`; when it fails, asks `fallbackFolder` (only then,
// since asking may make the folder) and, when that is not empty, calls
// `write` with the folder followed by `name`. `write` returns what went
// wrong, or an empty text when the file was written.
ScreenshotOutcome SaveScreenshotWithFallback(const std::string &name,
                                             const std::function<std::string(const char *path)> &write,
                                             const std::function<std::string()> &fallbackFolder);

// The line to print on standard error for an outcome, or empty when there is
// nothing to tell (the file is where it always was). It names each file tried
// and what went wrong with it.
std::string ScreenshotNotice(const ScreenshotOutcome &outcome, const std::string &name);
