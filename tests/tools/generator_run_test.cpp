// SPDX-License-Identifier: GPL-2.0-or-later
// Runs the generator a second time into a scratch folder and compares what
// it writes with what the build produced.

#include "tests/tools/generated_files.h"
#include "tools/asset_generator/icon.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

// The names of the generated files in one folder ("art" or "sounds").
std::set<std::string> GeneratedNamesIn(const std::string& folder)
{
    std::set<std::string> names;
    for (const GeneratedFile& file : kGeneratedFiles) {
        const std::string path = file.path;
        // The slash is part of the match, so "art" compares the first four characters with "art/"
        // and a folder whose name merely begins with "art" is left out. "art/font.tga" then gives
        // "font.tga".
        if (path.compare(0, folder.size() + 1, folder + "/") == 0)
            names.insert(path.substr(folder.size() + 1));
    }
    return names;
}

std::set<std::string> IconNames()
{
    std::set<std::string> names;
    for (const int size : assetgen::kIconSizes)
        names.insert(std::to_string(size) + ".png");
    return names;
}

// Lists one level only, with subfolders by name like files. A folder that cannot be opened gives
// an empty set, which then fails the comparison with the expected names.
std::set<std::string> FilesIn(const std::string& dir)
{
    std::set<std::string> names;
    if (DIR* listing = opendir(dir.c_str())) {
        while (const dirent* entry = readdir(listing)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.insert(name);
        }
        closedir(listing);
    }
    return names;
}

// Keeps spaces and other shell characters in a path literal. The text must hold no single quote of
// its own, as that would end the quoting early.
std::string Quoted(const std::string& text)
{
    return "'" + text + "'";
}

// One run serves every test of the suite: a run takes a few seconds.
class GeneratorRun : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // mkdtemp writes the final name over the X's, so this has to be a writable array.
        char pattern[] = "/tmp/vantrel-assets-XXXXXX";
        // Leaving here keeps ran false and scratch empty: SetUp then fails each test, and the
        // teardown has nothing to remove.
        if (mkdtemp(pattern) == nullptr)
            return;
        scratch = pattern;
        const std::string command = Quoted(VANTREL_TEST_GENERATOR) + " " + Quoted(scratch) + " " +
                                    Quoted(VANTREL_TEST_FONT_REGULAR) + " " + Quoted(VANTREL_TEST_FONT_BOLD) + " " +
                                    Quoted(VANTREL_TEST_ESPEAK_NG);
        ran = std::system(command.c_str()) == 0;
    }
    static void TearDownTestSuite()
    {
        // With an error code remove_all reports failure without throwing, so a failed clean-up
        // does not fail the suite.
        std::error_code ignored;
        if (!scratch.empty())
            std::filesystem::remove_all(scratch, ignored);
    }
    void SetUp() override { ASSERT_TRUE(ran) << "the generator failed in " << scratch; }

    // Static because the suite's set-up runs before any fixture object exists, and each test gets
    // a fresh object.
    static inline std::string scratch;
    static inline bool ran = false;
};

// Sets are compared whole, so a missing file fails as surely as an extra one.
TEST_F(GeneratorRun, WritesExactlyTheGamesFilesAndLeavesNoScratchFiles)
{
    EXPECT_EQ(FilesIn(scratch), (std::set<std::string>{"art", "icons", "sounds"}));
    EXPECT_EQ(FilesIn(scratch + "/art"), GeneratedNamesIn("art"));
    EXPECT_EQ(FilesIn(scratch + "/sounds"), GeneratedNamesIn("sounds"));
    EXPECT_EQ(FilesIn(scratch + "/icons"), IconNames());
}

TEST_F(GeneratorRun, EveryRunGivesTheSameBytes)
{
    std::vector<std::string> paths;
    for (const GeneratedFile& file : kGeneratedFiles)
        paths.emplace_back(file.path);
    for (const std::string& icon : IconNames())
        paths.push_back("icons/" + icon);
    for (const std::string& path : paths) {
        const FileBytes again = WholeFile(scratch + "/" + path);
        // WholeFile gives empty bytes for an unreadable file, and two unreadable files would
        // compare equal without this check.
        EXPECT_FALSE(again.empty()) << path;
        EXPECT_TRUE(again == WholeFile(GeneratedPath(path))) << path << " differs between runs";
    }
}

}  // namespace
