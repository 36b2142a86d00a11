// SPDX-License-Identifier: GPL-2.0-or-later
#include "video/video_file.h"

#include "tests/assets/test_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Gives the bare names, without the folder, and as a set, because a directory iterator promises no
// order. Hidden files are listed too, so a leftover temporary file shows in every check that uses
// this.
std::set<std::string> NamesIn(const std::string &folder)
{
    std::set<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// A file that cannot be opened gives an empty string, so a comparison with text fails instead of
// crashing.
std::string Contents(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Five bytes with no closing zero, so sizeof is exactly the length to write.
constexpr std::uint8_t Bytes[] = {'w', 'h', 'o', 'l', 'e'};

TEST(VideoFile, IsUnderItsNameOnlyOnceKept)
{
    TempDir folder;
    const std::string name = folder.Path() + "/game.webm";
    {
        VideoFile file;
        // Starts as the opposite of what is expected, so the check below shows that Open set it.
        bool refused = true;
        ASSERT_EQ(file.Open(name, refused), "");
        EXPECT_FALSE(refused);
        ASSERT_EQ(file.Write(Bytes, sizeof Bytes), "");
        // Written so far, but with no name, or only a hidden temporary one beside it.
        EXPECT_FALSE(fs::exists(name));
        EXPECT_EQ(NamesIn(folder.Path()).size(), file.TemporaryPath().empty() ? 0u : 1u);
        if (!file.TemporaryPath().empty()) {
            // rfind with position 0 looks only at the start, so this asks whether the name begins
            // with the prefix. The rest of the temporary name is left open.
            EXPECT_EQ(fs::path(file.TemporaryPath()).filename().string().rfind(".game.webm.", 0), 0u);
        }
        // Seeking back, as a container does to fill in its lengths.
        EXPECT_EQ(file.Seek(0, SEEK_SET), 0);
        // Puts 'w' over the 'w' already there. Six bytes have now been written, but the file is
        // still five long and still reads "whole".
        ASSERT_EQ(file.Write(Bytes, 1), "");
        EXPECT_EQ(file.Size(), std::int64_t(sizeof Bytes));
        ASSERT_EQ(file.Keep(), "");
    }
    // Looked at after the VideoFile is gone, so this also shows that its destructor leaves a kept
    // file alone.
    EXPECT_EQ(NamesIn(folder.Path()), std::set<std::string>{"game.webm"});
    EXPECT_EQ(Contents(name), "whole");
}

// No call to Keep: the end of the inner block destroys the VideoFile, and that alone must clear
// away what was written.
TEST(VideoFile, LeavesNothingWhenNotKept)
{
    TempDir folder;
    {
        VideoFile file;
        bool refused = true;
        ASSERT_EQ(file.Open(folder.Path() + "/game.mkv", refused), "");
        ASSERT_EQ(file.Write(Bytes, sizeof Bytes), "");
    }
    EXPECT_TRUE(NamesIn(folder.Path()).empty());
}

TEST(VideoFile, NeverReplacesWhatStandsAtTheName)
{
    TempDir folder;
    const std::string taken = folder.Write("taken.mkv", {'o', 'l', 'd'});
    // The link's target does not exist, so a check that follows links would call this name free.
    // The link itself must count as taken.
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
        // The name was free when Open looked, so only Keep can notice this file.
        folder.Write("late.mkv", {'m', 'i', 'n', 'e'});
        EXPECT_EQ(file.Keep(), "appeared while the video was made and is left as it is");
    }
    // Read after the VideoFile is destroyed: a Keep that failed must neither touch the other file
    // nor leave a temporary one.
    EXPECT_EQ(Contents(late), "mine");
    EXPECT_EQ(Contents(taken), "old");
    EXPECT_EQ(NamesIn(folder.Path()), (std::set<std::string>{"taken.mkv", "dangling.mkv", "late.mkv"}));
}

// What Open says of `name`, and whether it refused it, opened as the user
// `uid` (in a child, so the test's own user stays).
std::pair<std::string, bool> OpenedAs(uid_t uid, const std::string &name)
{
    int ends[2];
    if (pipe(ends) != 0)
        return {"no pipe", false};
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        VideoFile file;
        bool refused = false;
        // The group goes first, because a process that has given up root may no longer change its
        // group.
        const std::string said = setgid(uid) == 0 && setuid(uid) == 0 ? file.Open(name, refused) : "setuid failed";
        // One character for the refusal, then the words. Even an Open that says nothing sends "0"
        // or "1", so an empty answer can only mean that the child sent none.
        const std::string answer = (refused ? "1" : "0") + said;
        // _exit runs no destructors or exit handlers, so the child does not clean up the test
        // objects it shares by copy with its parent.
        _exit(write(ends[1], answer.data(), answer.size()) == ssize_t(answer.size()) ? 0 : 1);
    }
    // While the parent holds a writing end open, read would wait for more instead of reporting the
    // end, and the loop below would not finish.
    close(ends[1]);
    std::string answer;
    char buffer[256];
    for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, std::size_t(got));
    close(ends[0]);
    waitpid(child, nullptr, 0);
    if (answer.empty())
        return {"no answer", false};
    return {answer.substr(1), answer[0] == '1'};
}

// A name whose path cannot be looked up is refused, told as what is wrong
// with it, never as taken.
TEST(VideoFile, NameThatCannotBeLookedUpIsRefusedForWhatItIs)
{
    TempDir folder;
    const std::string file = folder.Write("plain", {'x'});
    // The link points to itself, so following it never arrives anywhere.
    fs::create_symlink("loop", folder.Path() + "/loop");
    fs::create_directory(folder.Path() + "/locked");
    fs::permissions(folder.Path() + "/locked", fs::perms::none);
    // The long name is 252 + 4 = 256 bytes, one more than the 255 that common Linux file systems
    // take.
    const struct {
        std::string name;
        const char *said;
    } cases[] = {
        {file + "/game.mkv", "cannot be made: a part of its path is not a folder"},
        {folder.Path() + "/" + std::string(252, 'n') + ".mkv", "cannot be made: the name is too long for the file system"},
        {folder.Path() + "/loop/game.mkv", "cannot be made: its path goes through too many symbolic links"},
        {folder.Path() + "/locked/game.mkv", "cannot be made: a folder on its path may not be looked into (no permission)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Root looks into any folder: the locked one is tried as nobody.
        const uid_t nobody = 65534;
        if (geteuid() == 0 && c.name.find("/locked/") != std::string::npos) {
            // Lets other users pass through the test's folder, so that the locked one inside it is
            // what stops them.
            chmod(folder.Path().c_str(), 0755);
            EXPECT_EQ(OpenedAs(nobody, c.name), std::make_pair(std::string(c.said), true));
            continue;
        }
        VideoFile video;
        bool refused = false;
        EXPECT_EQ(video.Open(c.name, refused), c.said);
        EXPECT_TRUE(refused);
    }
    // An ordinary user cannot list a folder without permissions, which removing a tree needs, so
    // they are given back before the TempDir goes.
    fs::permissions(folder.Path() + "/locked", fs::perms::owner_all);
}

// A missing folder is trouble with the place, not with the name, so refused must come back false.
// The words after the colon are the system's own for the error.
TEST(VideoFile, FolderThatCannotBeWrittenIsAFailureNotARefusal)
{
    VideoFile file;
    bool refused = true;
    EXPECT_EQ(file.Open("/nonexistent-folder/game.webm", refused), "cannot be written: No such file or directory");
    EXPECT_FALSE(refused);
}

}  // namespace
