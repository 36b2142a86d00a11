// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/screenshot_fallback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The fake writer returns this text and the expected outcomes repeat it, which shows that the
// reason is passed on unaltered.
const std::string Refused = "cannot be written: Permission denied";

// The writer is tried on the bare name first. Only after a refusal is the folder asked for and the
// name appended to it, so "/d/" and "S.bmp" make "/d/S.bmp"; the folder has to bring its own
// trailing slash. Without a folder there is no second try.
TEST(SaveScreenshotWithFallback, TriesTheWorkingFolderThenTheUserDataFolder)
{
    struct Case {
        const char *what;
        std::vector<std::string> writable;  // paths the writer can write
        const char *folder;                 // what the user data folder is
        std::vector<std::string> tried;
        ScreenshotOutcome outcome;
        bool askedForFolder;
    };
    const Case cases[] = {
        {"working folder writable", {"S.bmp"}, "/home/p/.local/share/vantrel/", {"S.bmp"}, {"S.bmp", true, "", ""},
         false},
        {"working folder read-only", {"/d/S.bmp"}, "/d/", {"S.bmp", "/d/S.bmp"}, {"/d/S.bmp", false, Refused, ""},
         true},
        {"no user data folder", {}, "", {"S.bmp"}, {"", false, Refused, "the user's data folder cannot be had"}, true},
        {"neither writable", {}, "/d/", {"S.bmp", "/d/S.bmp"}, {"", false, Refused, "/d/S.bmp: " + Refused}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Both records start afresh for each case and are filled by the callbacks through
        // reference captures.
        std::vector<std::string> tried;
        bool asked = false;
        const ScreenshotOutcome outcome = SaveScreenshotWithFallback(
            "S.bmp",
            [&](const char *path) {
                tried.emplace_back(path);
                // A path counts as writable only on an exact match, and the default string
                // returned then reports success.
                for (const std::string &w : c.writable)
                    if (w == path)
                        return std::string();
                return Refused;
            },
            [&] {
                asked = true;
                return std::string(c.folder);
            });
        EXPECT_EQ(tried, c.tried);
        EXPECT_EQ(outcome.path, c.outcome.path);
        EXPECT_EQ(outcome.inWorkingFolder, c.outcome.inWorkingFolder);
        EXPECT_EQ(outcome.problem, c.outcome.problem);
        EXPECT_EQ(outcome.fallbackProblem, c.outcome.fallbackProblem);
        EXPECT_EQ(asked, c.askedForFolder);  // asking makes the folder: only when needed
    }
}

// With the file in the working folder there is nothing to tell. Otherwise the notice puts the file
// name before the first problem, but adds the fallback problem as it is, since that text already
// begins with its own path.
TEST(ScreenshotNotice, TellsWhyAndWhereOrTheLossAndNothingForTheWorkingFolder)
{
    EXPECT_EQ(ScreenshotNotice({"S.bmp", true, "", ""}, "S.bmp"), "");
    EXPECT_EQ(ScreenshotNotice({"/home/p/.local/share/vantrel/S.bmp", false, "is a symbolic link", ""}, "S.bmp"),
              "vantrel: S.bmp: is a symbolic link; screenshot saved as /home/p/.local/share/vantrel/S.bmp");
    EXPECT_EQ(ScreenshotNotice({"", false, "cannot be written: File too large", "/d/S.bmp: cannot be written: File too large"},
                               "S.bmp"),
              "vantrel: screenshot not saved: S.bmp: cannot be written: File too large; "
              "/d/S.bmp: cannot be written: File too large");
}

}  // namespace
