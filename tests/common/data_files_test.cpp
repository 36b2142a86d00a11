// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/data_files.h"

#include "tests/assets/test_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Checks how the list of data folders is built and how a file name is looked up along it. The
// first test compares whole lists; the others lay files out in four temporary folders and expect
// the path from the earliest folder holding a regular file. An empty folder name stands for the
// working folder, so a hit there comes back without a prefix. The last test covers the
// process-wide list, which it must put back for tests that run later.
TEST(DataSearchFolders, PutTheOptionThenTheWorkingFolderThenTheProgramThenTheInstalledData)
{
    struct Case {
        const char *option;
        const char *program;
        std::vector<std::string> folders;
    };
    // A missing closing slash is added, but an empty option adds no entry. Without a program
    // folder the installed data drops out too, since its path is built from that folder.
    const Case cases[] = {
        {"", "/opt/v/bin/", {"", "/opt/v/bin/", "/opt/v/bin/../share/vantrel/"}},
        {"mine", "/opt/v/bin/", {"mine/", "", "/opt/v/bin/", "/opt/v/bin/../share/vantrel/"}},
        {"/srv/art set/", "/opt/v/bin", {"/srv/art set/", "", "/opt/v/bin/", "/opt/v/bin/../share/vantrel/"}},
        {"mine", "", {"mine/", ""}},
        {"", "", {""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("option '") + c.option + "', program '" + c.program + "'");
        EXPECT_EQ(DataSearchFolders(c.option, c.program, "../share/vantrel"), c.folders);
    }
}

// Four data folders as a player's machine has them: --data, the working
// folder, the build tree and the installed data.
class FindDataFileTest : public ::testing::Test {
protected:
    // Declaration order matters: the folders must exist before the list takes their paths and
    // before the working directory is entered, and members are destroyed in reverse, so that the
    // directory object goes first.
    TempDir option, working, program, installed;
    std::vector<std::string> folders{option.Path() + "/", "", program.Path() + "/", installed.Path() + "/"};
    WorkingDirectory here{working.Path()};
};

TEST_F(FindDataFileTest, TakesEachFileFromTheFirstFolderThatHasIt)
{
    // Each group of files leaves out one more folder from the front, so every name has a different
    // first holder and a wrong search order shows up in at least one expectation.
    for (const TempDir *dir : {&option, &working, &program, &installed})
        dir->Write("art/everywhere.bmp", {1});
    for (const TempDir *dir : {&working, &program, &installed})
        dir->Write("art/notInOption.bmp", {1});
    for (const TempDir *dir : {&program, &installed})
        dir->Write("sounds/built.wav", {1});
    installed.Write("sounds/installedOnly.wav", {1});

    EXPECT_EQ(FindDataFile(folders, "art/everywhere.bmp"), option.Path() + "/art/everywhere.bmp");
    EXPECT_EQ(FindDataFile(folders, "art/notInOption.bmp"), "art/notInOption.bmp");
    EXPECT_EQ(FindDataFile(folders, "sounds/built.wav"), program.Path() + "/sounds/built.wav");
    EXPECT_EQ(FindDataFile(folders, "sounds/installedOnly.wav"), installed.Path() + "/sounds/installedOnly.wav");
}

TEST_F(FindDataFileTest, AFileInTheWorkingFolderOverridesOnlyItself)
{
    for (const char *name : {"art/grass1.bmp", "art/clouds.bmp", "sounds/Story.wav"})
        installed.Write(name, {1});
    // The working folder now has an art folder with one file in it; the other art file must still
    // come from the installed data.
    working.Write("art/grass1.bmp", {2});

    EXPECT_EQ(FindDataFile(folders, "art/grass1.bmp"), "art/grass1.bmp");
    EXPECT_EQ(FindDataFile(folders, "art/clouds.bmp"), installed.Path() + "/art/clouds.bmp");
    EXPECT_EQ(FindDataFile(folders, "sounds/Story.wav"), installed.Path() + "/sounds/Story.wav");
}

TEST_F(FindDataFileTest, AMissingOrAbsoluteNameIsLeftAsItIs)
{
    installed.Write("art/x.tga", {1});
    EXPECT_EQ(FindDataFile(folders, "art/missing.tga"), "art/missing.tga");
    // The same relative name exists in the installed folder, so a lookup that fell back to it
    // would return that path instead of the absolute one.
    const std::string absolute = program.Path() + "/art/x.tga";  // not there, though the name is
    EXPECT_EQ(FindDataFile(folders, absolute.c_str()), absolute);
    EXPECT_EQ(FindDataFile(folders, nullptr), "");
}

TEST_F(FindDataFileTest, OnlyARegularFileIsTakenAndAnythingElseIsSkippedAloud)
{
    // A FIFO would block the read, a device never ends, a folder hides the
    // real file behind it: each is passed over for the next folder's file.
    const std::string inOption = option.Path() + "/art/grass1.bmp";
    struct Case {
        const char *what;
        // The lambdas capture nothing, so they convert to plain function pointers. A failed
        // assertion inside one leaves only that lambda, not the test.
        void (*make)(const std::string &path);
    };
    const Case cases[] = {
        {"folder", [](const std::string &path) { std::filesystem::create_directories(path); }},
        {"FIFO", [](const std::string &path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"link to /dev/zero", [](const std::string &path) { std::filesystem::create_symlink("/dev/zero", path); }},
    };
    installed.Write("art/grass1.bmp", {1});
    // Neither mkfifo nor create_symlink makes parent folders, so this one must be there before the
    // cases run.
    std::filesystem::create_directories(option.Path() + "/art");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.make(inOption);
        // The capture encloses a single lookup, so the comparison also fails on a repeated or
        // additional message.
        testing::internal::CaptureStderr();
        EXPECT_EQ(FindDataFile(folders, "art/grass1.bmp"), installed.Path() + "/art/grass1.bmp");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), inOption + ": not a regular file; skipped\n");
        // Clears the name for the next case, which creates its own entry at the same path. For the
        // link this removes the link and not its target.
        std::filesystem::remove(inOption);
    }
    // With nothing else to be found the name opens nothing, not the FIFO.
    ASSERT_EQ(mkfifo("art.fifo", 0600), 0);
    // These relative names lie in the temporary working folder. The result differs from that of a
    // missing file, whose name comes back unchanged: here that name would open the FIFO.
    std::filesystem::create_directories("art");
    std::filesystem::rename("art.fifo", "art/only.wav");
    testing::internal::CaptureStderr();
    EXPECT_EQ(FindDataFile(folders, "art/only.wav"), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "art/only.wav: not a regular file; skipped\n");
}

TEST_F(FindDataFileTest, TheProcessWideFoldersAreUsedOnceSet)
{
    installed.Write("art/x.tga", {1});
    // This holds only while nothing earlier in the process has set the folders.
    EXPECT_EQ(LocateDataFile("art/x.tga"), "art/x.tga");  // until start-up sets them: the working folder alone
    SetDataSearchFolders(folders);
    EXPECT_EQ(LocateDataFile("art/x.tga"), installed.Path() + "/art/x.tga");
    // The list outlives the fixture, so it goes back to the working folder alone; otherwise later
    // lookups would search this test's temporary folders.
    SetDataSearchFolders({""});
}

}  // namespace
