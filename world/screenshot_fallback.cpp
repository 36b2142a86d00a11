// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/screenshot_fallback.h"

// Tries the write callback at up to two paths and records the results in an outcome, from which
// the notice text is then built. The first problem stays set even when the second write succeeds,
// because the notice explains why the picture landed elsewhere. A non-empty path means that a
// write succeeded.
ScreenshotOutcome SaveScreenshotWithFallback(const std::string &name,
                                             const std::function<std::string(const char *path)> &write,
                                             const std::function<std::string()> &fallbackFolder)
{
    ScreenshotOutcome outcome;
    outcome.problem = write(name.c_str());
    if (outcome.problem.empty()) {
        outcome.path = name;
        outcome.inWorkingFolder = true;
        return outcome;
    }
    const std::string folder = fallbackFolder();
    if (folder.empty()) {
        outcome.fallbackProblem = "the user's data folder cannot be had";
        return outcome;
    }
    // Joined without a separator, so the folder text must already end in one.
    const std::string path = folder + name;
    outcome.fallbackProblem = write(path.c_str());
    if (outcome.fallbackProblem.empty())
        outcome.path = path;
    else
        outcome.fallbackProblem = path + ": " + outcome.fallbackProblem;
    return outcome;
}

std::string ScreenshotNotice(const ScreenshotOutcome &outcome, const std::string &name)
{
    if (outcome.inWorkingFolder)
        return {};
    const std::string first = name + ": " + outcome.problem;
    if (outcome.path.empty())
        return "vantrel: screenshot not saved: " + first + "; " + outcome.fallbackProblem;
    return "vantrel: " + first + "; screenshot saved as " + outcome.path;
}
