// SPDX-License-Identifier: GPL-2.0-or-later
#include "bench/video_bench.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

extern char **environ;

namespace {

constexpr const char *VideoSize = "1024x768";
constexpr const char *VideoRate = "60";

// The environment without a display: the export needs none, and must not
// find one.
std::vector<char *> WithoutDisplay()
{
    // Holds pointers into the process's own environment, not copies, so the list is good only
    // while that environment stays unchanged.
    std::vector<char *> variables;
    for (char **variable = environ; *variable != nullptr; ++variable) {
        const std::string text = *variable;
        // A search from position 0 backwards matches only at the start, so MY_DISPLAY=1 is kept
        // while DISPLAY=:0 is dropped.
        if (text.rfind("DISPLAY=", 0) != 0 && text.rfind("WAYLAND_DISPLAY=", 0) != 0)
            variables.push_back(*variable);
    }
    variables.push_back(nullptr);
    return variables;
}

// The program's closing lines ("video: ...", then "threads, ..." indented
// under it), or what it said instead.
std::string ClosingLines(const std::string &errors)
{
    std::ifstream in(errors);
    std::string line;
    std::string last;
    std::string closing;
    // The last line is remembered whatever it says, because a run that fails prints no closing
    // lines and its final message is then the best explanation.
    while (std::getline(in, line)) {
        if (line.rfind("video: ", 0) == 0 || line.rfind("threads, ", 0) == 0)
            closing += (closing.empty() ? "" : "\n        ") + line;
        last = line;
    }
    return closing.empty() ? "failed: " + last : closing;
}

// Starts the program, waits for it to end, then reads the result from the file its standard error
// went to. The runs never overlap, so one does not slow the other.
void MeasureVideo(const std::string &program, const std::string &demo, const std::string &folder,
                  const std::string &extension)
{
    const std::string video = folder + "/golden" + extension;
    const std::string errors = folder + "/errors" + extension + ".txt";
    // The argument list below points into these strings, so they must stay alive and unmodified
    // until the spawn has returned.
    std::vector<std::string> words = {program, "--play",        demo,     "--video",      video,
                                      "--resolution", VideoSize, "--video-rate", VideoRate};
    std::vector<char *> arguments;
    for (std::string &word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // Standard error goes to a file rather than a pipe, so the program can't block on a full pipe
    // while this side only waits.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Taken before the spawn, so the wall time includes the program's start-up as well as the
    // export.
    const auto started = std::chrono::steady_clock::now();
    pid_t pid = 0;
    std::vector<char *> environment = WithoutDisplay();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, arguments.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // The spawn returns an error number, and the wait is tried only when that is 0, since
    // otherwise there is no child to wait for.
    if (spawned != 0 || waitpid(pid, &status, 0) != pid) {
        std::printf("  %s: the program could not be started\n", extension.c_str());
        return;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("  %-5s %s at %s/s, %.1f s wall: %s\n", extension.c_str(), VideoSize, VideoRate, wall,
                ClosingLines(errors).c_str());
    // Both files go only after the closing lines are read, and before the caller removes the
    // folder, which must be empty by then.
    std::remove(video.c_str());
    std::remove(errors.c_str());
}

}  // namespace

void MeasureVideos(const std::string &program, const std::string &demo)
{
    // A writable array, because mkdtemp replaces the six X's in place with the name it chose.
    char folderName[] = "/tmp/vantrel-video-bench-XXXXXX";
    if (mkdtemp(folderName) == nullptr) {
        std::printf("no folder for the videos\n");
        return;
    }
    std::printf("\nvideos of %s, made by the real program with no display:\n", demo.c_str());
    for (const char *extension : {".webm", ".mkv"})
        MeasureVideo(program, demo, folderName, extension);
    rmdir(folderName);
}
