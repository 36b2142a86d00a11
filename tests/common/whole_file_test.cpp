// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/whole_file.h"

#include "common/write_signals.h"
#include "tests/assets/test_files.h"
#include "tests/support/child_process.h"
#include "tests/world/bmp_reader.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

const Bytes OldBytes(5000, 'o');  // longer than the new bytes: nothing of it may stay
const Bytes Head = {'B', 'M', 1, 2};
const Bytes Body(3000, 'n');

// What a test puts at the name before anything is written there.
enum class Standing { Nothing, File, ReadOnlyFile, LinkToFile, DanglingLink, Fifo, Folder };

// A folder with a file "kept.txt" of OldBytes beside the name "S.bmp", and
// at that name what `standing` says (links point at "kept.txt" or at "gone").
struct Fixture {
    TempDir folder;
    std::string name = folder.Path() + "/S.bmp";
    std::string kept = folder.Write("kept.txt", OldBytes);

    explicit Fixture(Standing standing)
    {
        switch (standing) {
        case Standing::Nothing: break;
        case Standing::File: folder.Write("S.bmp", OldBytes); break;
        case Standing::ReadOnlyFile: chmod(folder.Write("S.bmp", OldBytes).c_str(), 0444); break;
        case Standing::LinkToFile: fs::create_symlink("kept.txt", name); break;
        case Standing::DanglingLink: fs::create_symlink("gone", name); break;
        case Standing::Fifo: mkfifo(name.c_str(), 0644); break;
        case Standing::Folder: fs::create_directory(name); break;
        }
    }

    std::set<std::string> Entries() const
    {
        std::set<std::string> names;
        for (const fs::directory_entry &entry : fs::directory_iterator(folder.Path()))
            names.insert(entry.path().filename().string());
        return names;
    }

    // What stands at the name afterwards: its kind, and a link's target.
    std::string Kind() const
    {
        const fs::file_status status = fs::symlink_status(name);
        switch (status.type()) {
        case fs::file_type::not_found: return "nothing";
        case fs::file_type::regular: return "file";
        case fs::file_type::symlink: return "link to " + fs::read_symlink(name).string();
        case fs::file_type::fifo: return "fifo";
        case fs::file_type::directory: return fs::is_empty(name) ? "empty folder" : "folder with something";
        default: return "other";
        }
    }
};

Bytes Joined(const Bytes &a, const Bytes &b)
{
    Bytes all = a;
    all.insert(all.end(), b.begin(), b.end());
    return all;
}

mode_t ModeOf(const std::string &path)
{
    struct stat status {};
    lstat(path.c_str(), &status);
    return status.st_mode & 07777;
}

// The file's new bytes land whole, replacing a regular file; anything else
// at the name is left as it is, with no link followed and no temporary file
// left behind. None of this needs permissions, so root sees the same.
TEST(WriteWholeFile, ReplacesOnlyARegularFileAndFollowsNoLink)
{
    struct Case {
        const char *what;
        Standing standing;
        std::string problem;
        std::string kindAfter;
    };
    const Case cases[] = {
        {"nothing there", Standing::Nothing, "", "file"},
        {"an older, longer file", Standing::File, "", "file"},
        {"a file the player made read-only", Standing::ReadOnlyFile, "is read-only and is left as it is", "file"},
        {"a link to the player's file", Standing::LinkToFile, "is a symbolic link", "link to kept.txt"},
        {"a dangling link", Standing::DanglingLink, "is a symbolic link", "link to gone"},
        {"a FIFO (opening it would block)", Standing::Fifo, "is not a regular file", "fifo"},
        {"a folder", Standing::Folder, "is a folder", "empty folder"},
    };
    const mode_t umaskBefore = umask(022);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f(c.standing);
        EXPECT_EQ(WriteWholeFile(f.name, {{Head.data(), Head.size()}, {Body.data(), Body.size()}}), c.problem);
        EXPECT_EQ(f.Kind(), c.kindAfter);
        EXPECT_EQ(ReadWholeFile(f.kept), OldBytes);
        const std::set<std::string> kept = {"kept.txt", "S.bmp"};
        EXPECT_EQ(f.Entries(), kept);  // no temporary file is left
        if (c.problem.empty()) {
            EXPECT_EQ(ReadWholeFile(f.name), Joined(Head, Body));
            EXPECT_EQ(ModeOf(f.name), 0644u);
        } else {
            EXPECT_FALSE(fs::exists(f.folder.Path() + "/gone"));
        }
        if (c.standing == Standing::ReadOnlyFile) {
            EXPECT_EQ(ReadWholeFile(f.name), OldBytes);
        }
    }
    umask(027);
    Fixture f(Standing::Nothing);
    EXPECT_EQ(WriteWholeFile(f.name, {{Head.data(), Head.size()}}), "");
    EXPECT_EQ(ModeOf(f.name), 0640u);  // the player's umask still counts
    umask(umaskBefore);
}

TEST(WriteWholeFile, SaysWhyAMissingFolderCannotBeWritten)
{
    TempDir folder;
    EXPECT_EQ(WriteWholeFile(folder.Path() + "/missing/S.bmp", {{Head.data(), Head.size()}}),
              "cannot be written: No such file or directory");
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

// A write that fails part way (here at the file size limit, as `ulimit -f`
// sets it; a full disk fails the same way) leaves the old file whole and no
// temporary file, and says why.
TEST(WriteWholeFile, KeepsTheOldFileWhenAWriteFailsPartWay)
{
    constexpr rlim_t Limit = 1000;  // within Body
    Fixture f(Standing::File);
    const ChildEnd end = RunInChild([&] {
        IgnoreWriteSignals();
        const rlimit limit{Limit, Limit};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 99;
        std::fputs(WriteWholeFile(f.name, {{Head.data(), Head.size()}, {Body.data(), Body.size()}}).c_str(), stderr);
        return 0;
    });
    ASSERT_TRUE(end.exited) << "ended by signal " << end.signal;
    EXPECT_EQ(end.code, 0);
    EXPECT_EQ(end.errors, "cannot be written: File too large");
    EXPECT_EQ(ReadWholeFile(f.name), OldBytes);
    EXPECT_EQ(f.Entries(), (std::set<std::string>{"kept.txt", "S.bmp"}));
}

// Killed at any moment of a write, the game leaves no temporary file for
// good: the next write finds none, or removes what a dead writer left. A
// name of a writer still running is not touched.
TEST(WriteWholeFile, LeavesNoTemporaryFileAfterAKill)
{
    const Bytes picture(5u << 20, 'p');  // a screenshot's size, so kills land inside writes
    Fixture f(Standing::File);
    for (const int microseconds : {0, 300, 1000, 3000, 10000, 30000}) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;)
                WriteWholeFile(f.name, {{picture.data(), picture.size()}});
        }
        usleep(static_cast<useconds_t>(microseconds));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
    }
    const std::string live = "." + std::string("S.bmp.") + std::to_string(getpid()) + "-999999";
    f.folder.Write(live, Head);
    EXPECT_EQ(WriteWholeFile(f.name, {{Head.data(), Head.size()}}), "");
    EXPECT_EQ(ReadWholeFile(f.name), Head);
    EXPECT_EQ(f.Entries(), (std::set<std::string>{"kept.txt", "S.bmp", live}));
}

// Creating only where nothing stands: no file is ever written over, and a
// link, even one pointing nowhere, is not followed to make its target.
TEST(CreateNewFile, CreatesOnlyWhereNothingStands)
{
    struct Case {
        const char *what;
        Standing standing;
        std::string problem;
        std::string kindAfter;
    };
    const std::string exists = "already exists and is left as it is";
    const Case cases[] = {
        {"nothing there", Standing::Nothing, "", "file"},
        {"the player's file", Standing::File, exists, "file"},
        {"a link to the player's file", Standing::LinkToFile, exists, "link to kept.txt"},
        {"a dangling link", Standing::DanglingLink, exists, "link to gone"},
        {"a FIFO", Standing::Fifo, exists, "fifo"},
        {"a folder", Standing::Folder, exists, "empty folder"},
    };
    const mode_t umaskBefore = umask(022);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f(c.standing);
        std::string problem;
        const int fd = CreateNewFile(f.name, problem);
        EXPECT_EQ(problem, c.problem);
        EXPECT_EQ(fd >= 0, c.problem.empty());
        if (fd >= 0) {
            EXPECT_EQ(WriteAll(fd, Body.data(), Body.size()), "");
            EXPECT_EQ(SyncAndClose(fd), "");
            EXPECT_EQ(ReadWholeFile(f.name), Body);
            EXPECT_EQ(ModeOf(f.name), 0644u);
        }
        EXPECT_EQ(f.Kind(), c.kindAfter);
        EXPECT_EQ(ReadWholeFile(f.kept), OldBytes);
        if (c.standing == Standing::File) {
            EXPECT_EQ(ReadWholeFile(f.name), OldBytes);
        }
        EXPECT_FALSE(fs::exists(f.folder.Path() + "/gone"));
    }
    umask(umaskBefore);
    std::string problem;
    EXPECT_EQ(CreateNewFile("/nonexistent-folder/S.demo", problem), -1);
    EXPECT_EQ(problem, "cannot be created: No such file or directory");
}

// Without IgnoreWriteSignals the first write past the limit or into a pipe
// nobody reads ends the process; with it, the write fails and the program
// goes on to tell why.
TEST(IgnoreWriteSignals, TurnsWritesThatWouldKillIntoErrors)
{
    struct Case {
        const char *what;
        int signal;
        int error;
    };
    const Case cases[] = {
        {"past the file size limit", SIGXFSZ, EFBIG},
        {"into a pipe nobody reads", SIGPIPE, EPIPE},
    };
    TempDir folder;
    const std::string path = folder.Path() + "/limited";
    const auto failingWrite = [&](int signal) {
        int fd = -1;
        if (signal == SIGXFSZ) {
            const rlimit limit{0, 0};  // the first byte is past it
            setrlimit(RLIMIT_FSIZE, &limit);
            fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        } else {
            int ends[2];
            if (pipe(ends) != 0)
                return -1;
            close(ends[0]);
            fd = ends[1];
        }
        const Bytes bytes(100, 'x');
        return write(fd, bytes.data(), bytes.size()) < 0 ? errno : 0;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const ChildEnd killed = RunInChild([&] { return failingWrite(c.signal); });
        EXPECT_EQ(killed.signal, c.signal);  // the fault the call mends is real
        const ChildEnd told = RunInChild([&] {
            IgnoreWriteSignals();
            return failingWrite(c.signal) == c.error ? 0 : 1;
        });
        EXPECT_TRUE(told.exited) << "ended by signal " << told.signal;
        EXPECT_EQ(told.code, 0);
    }
}

}  // namespace
