#include "world/screenshot_fallback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SaveScreenshotWithFallback, TriesTheWorkingFolderThenTheUserDataFolder)
{
    struct Case {
        const char *what;
        std::vector<std::string> writable;  // paths the writer can open
        const char *folder;                 // what the user data folder is
        std::vector<std::string> tried;
        ScreenshotOutcome outcome;
        bool askedForFolder;
    };
    const Case cases[] = {
        {"working folder writable", {"S.bmp"}, "/home/p/.local/share/vantrel/", {"S.bmp"}, {"S.bmp", true}, false},
        {"working folder read-only", {"/d/S.bmp"}, "/d/", {"S.bmp", "/d/S.bmp"}, {"/d/S.bmp", false}, true},
        {"no user data folder", {}, "", {"S.bmp"}, {"", false}, true},
        {"neither writable", {}, "/d/", {"S.bmp", "/d/S.bmp"}, {"", false}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> tried;
        bool asked = false;
        const ScreenshotOutcome outcome = SaveScreenshotWithFallback(
            "S.bmp",
            [&](const char *path) {
                tried.emplace_back(path);
                for (const std::string &w : c.writable)
                    if (w == path)
                        return true;
                return false;
            },
            [&] {
                asked = true;
                return std::string(c.folder);
            });
        EXPECT_EQ(tried, c.tried);
        EXPECT_EQ(outcome.path, c.outcome.path);
        EXPECT_EQ(outcome.inWorkingFolder, c.outcome.inWorkingFolder);
        EXPECT_EQ(asked, c.askedForFolder);  // asking makes the folder: only when needed
    }
}

TEST(ScreenshotNotice, TellsTheFullPathOrTheLossAndNothingForTheWorkingFolder)
{
    EXPECT_EQ(ScreenshotNotice({"S.bmp", true}, "S.bmp"), "");
    const std::string moved = ScreenshotNotice({"/home/p/.local/share/vantrel/S.bmp", false}, "S.bmp");
    EXPECT_NE(moved.find(" /home/p/.local/share/vantrel/S.bmp"), std::string::npos) << moved;
    const std::string lost = ScreenshotNotice({"", false}, "S.bmp");
    EXPECT_NE(lost.find("not saved"), std::string::npos) << lost;
}

}  // namespace
