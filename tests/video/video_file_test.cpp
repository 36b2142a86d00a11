// SPDX-License-Identifier: GPL-2.0-or-later
#include "video/video_file.h"

#include "tests/assets/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

// A set, because directory iteration has no promised order. Hidden names are listed too, and so
// are symlinks whose target is missing, so a leftover temporary file cannot go unnoticed.
std::set<std::string> NamesIn(const std::string &folder)
{
    std::set<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string Contents(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Separate characters rather than a string literal, so sizeof is 5 with no terminating zero.
constexpr std::uint8_t Bytes[] = {'w', 'h', 'o', 'l', 'e'};

TEST(VideoFile, IsUnderItsNameOnlyOnceKept)
{
    TempDir folder;
    const std::string name = folder.Path() + "/game.webm";
    {
        // The block ends the VideoFile's life before the folder is listed, so the checks below
        // also cover what its destructor does after Keep.
        VideoFile file;
        // Starts at the opposite of the expected answer, so the check passes only if Open itself
        // sets it.
        bool refused = true;
        ASSERT_EQ(file.Open(name, refused), "");
        EXPECT_FALSE(refused);
        ASSERT_EQ(file.Write(Bytes, sizeof Bytes), "");
        // Written so far, but with no name, or only a hidden temporary one beside it.
        EXPECT_FALSE(fs::exists(name));
        EXPECT_EQ(NamesIn(folder.Path()).size(), file.TemporaryPath().empty() ? 0u : 1u);
        if (!file.TemporaryPath().empty()) {
            // rfind with position 0 can only match at the start, which makes this a "begins with"
            // test.
            EXPECT_EQ(fs::path(file.TemporaryPath()).filename().string().rfind(".game.webm.", 0), 0u);
        }
        // Seeking back, as a container does to fill in its lengths.
        EXPECT_EQ(file.Seek(0, SEEK_SET), 0);
        // Overwrites the first byte with the same 'w': the size must stay 5, not grow to 6 or fall
        // to 1, and the text still reads "whole".
        ASSERT_EQ(file.Write(Bytes, 1), "");
        EXPECT_EQ(file.Size(), std::int64_t(sizeof Bytes));
        ASSERT_EQ(file.Keep(), "");
    }
    EXPECT_EQ(NamesIn(folder.Path()), std::set<std::string>{"game.webm"});
    EXPECT_EQ(Contents(name), "whole");
}

TEST(VideoFile, LeavesNothingWhenNotKept)
{
    TempDir folder;
    {
        VideoFile file;
        bool refused = true;
        ASSERT_EQ(file.Open(folder.Path() + "/game.mkv", refused), "");
        ASSERT_EQ(file.Write(Bytes, sizeof Bytes), "");
    }
    // Without Keep, the end of the block has to remove everything written, temporary name
    // included.
    EXPECT_TRUE(NamesIn(folder.Path()).empty());
}

TEST(VideoFile, NeverReplacesWhatStandsAtTheName)
{
    TempDir folder;
    const std::string taken = folder.Write("taken.mkv", {'o', 'l', 'd'});
    // The link's target does not exist, and a check that follows links would call the name free.
    // Open must refuse it all the same.
    fs::create_symlink(folder.Path() + "/gone", folder.Path() + "/dangling.mkv");
    for (const std::string &name : {taken, folder.Path() + "/dangling.mkv"}) {
        SCOPED_TRACE(name);
        VideoFile file;
        bool refused = false;
        EXPECT_EQ(file.Open(name, refused), "already exists and is left as it is");
        EXPECT_TRUE(refused);
    }
    // A file that appears at the name while the video is made stays too.
    const std::string late = folder.Path() + "/late.mkv";
    {
        VideoFile file;
        bool refused = true;
        ASSERT_EQ(file.Open(late, refused), "");
        ASSERT_EQ(file.Write(Bytes, sizeof Bytes), "");
        // The name was free at Open and is taken only now, so Keep has to notice this by itself.
        folder.Write("late.mkv", {'m', 'i', 'n', 'e'});
        EXPECT_EQ(file.Keep(), "appeared while the video was made and is left as it is");
    }
    EXPECT_EQ(Contents(late), "mine");
    EXPECT_EQ(Contents(taken), "old");
    // The full listing also shows that the failed Keep left no temporary file and that nothing was
    // created at the link's target, "gone".
    EXPECT_EQ(NamesIn(folder.Path()), (std::set<std::string>{"taken.mkv", "dangling.mkv", "late.mkv"}));
}

TEST(VideoFile, FolderThatCannotBeWrittenIsAFailureNotARefusal)
{
    VideoFile file;
    // The caller tells a taken name from a real failure by this flag alone, as both come back as a
    // message; it starts true so that Open has to clear it.
    bool refused = true;
    EXPECT_EQ(file.Open("/nonexistent-folder/game.webm", refused), "cannot be written: No such file or directory");
    EXPECT_FALSE(refused);
}

}  // namespace
