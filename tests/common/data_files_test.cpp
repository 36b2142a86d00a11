#include "common/data_files.h"

#include "tests/assets/test_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(DataSearchFolders, PutTheOptionThenTheWorkingFolderThenTheProgramThenTheInstalledData)
{
    struct Case {
        const char *option;
        const char *program;
        std::vector<std::string> folders;
    };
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
    TempDir option, working, program, installed;
    std::vector<std::string> folders{option.Path() + "/", "", program.Path() + "/", installed.Path() + "/"};
    WorkingDirectory here{working.Path()};
};

TEST_F(FindDataFileTest, TakesEachFileFromTheFirstFolderThatHasIt)
{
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
    working.Write("art/grass1.bmp", {2});

    EXPECT_EQ(FindDataFile(folders, "art/grass1.bmp"), "art/grass1.bmp");
    EXPECT_EQ(FindDataFile(folders, "art/clouds.bmp"), installed.Path() + "/art/clouds.bmp");
    EXPECT_EQ(FindDataFile(folders, "sounds/Story.wav"), installed.Path() + "/sounds/Story.wav");
}

TEST_F(FindDataFileTest, AMissingOrAbsoluteNameIsLeftAsItIs)
{
    installed.Write("art/x.tga", {1});
    EXPECT_EQ(FindDataFile(folders, "art/missing.tga"), "art/missing.tga");
    const std::string absolute = program.Path() + "/art/x.tga";  // not there, though the name is
    EXPECT_EQ(FindDataFile(folders, absolute.c_str()), absolute);
    EXPECT_EQ(FindDataFile(folders, nullptr), "");
}

TEST_F(FindDataFileTest, TheProcessWideFoldersAreUsedOnceSet)
{
    installed.Write("art/x.tga", {1});
    EXPECT_EQ(LocateDataFile("art/x.tga"), "art/x.tga");  // until start-up sets them: the working folder alone
    SetDataSearchFolders(folders);
    EXPECT_EQ(LocateDataFile("art/x.tga"), installed.Path() + "/art/x.tga");
    SetDataSearchFolders({""});
}

}  // namespace
