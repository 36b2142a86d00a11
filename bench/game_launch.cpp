// SPDX-License-Identifier: GPL-2.0-or-later
#include "bench/game_launch.h"

#include "bench/process_memory.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

extern char **environ;

namespace {
constexpr const char *FirstFrameMarker = "vantrel-first-frame ";
constexpr double StartLimitSeconds = 30;
constexpr double EscapeWaitSeconds = 3;  // for the game to end after one press
// A ball may have reached the player: the end text then scrolls to its end
// whatever is pressed, which takes a while when frames are slow.
constexpr double EndTextLimitSeconds = 60;
// A standing player is usually reached within a minute.
constexpr double OwnEndLimitSeconds = 240;
constexpr double KeyHoldSeconds = 0.3;  // long enough for a slow frame to see the key down
constexpr double SettleSeconds = 0.5;   // after the first frame, for the window to take the focus
constexpr int EscapeTries = 3;

long long MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void SleepSeconds(double seconds)
{
    timespec pause{static_cast<time_t>(seconds), static_cast<long>((seconds - static_cast<double>(static_cast<time_t>(seconds))) * 1e9)};
    nanosleep(&pause, nullptr);
}

// Runs a program found on the path and waits for it; true when it ran and
// exited with 0.
bool Run(std::vector<const char *> arguments)
{
    arguments.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, arguments[0], nullptr, nullptr, const_cast<char *const *>(arguments.data()), environ) != 0)
        return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Through the X server's keyboard, as a player presses it: the game window
// has the focus. False when either half of the press could not be sent.
bool HoldKey(const char *key)
{
    const bool down = Run({"xdotool", "keydown", key});
    SleepSeconds(KeyHoldSeconds);
    const bool up = Run({"xdotool", "keyup", key});
    return down && up;
}

// The game's standard error, read as it comes so the game never blocks on it;
// finds the probe's line among whatever else is written there.
class ErrorStream {
public:
    explicit ErrorStream(int fd) : fd_(fd) {}

    // Reads what arrives within `seconds`; true once the marker has been seen.
    bool Drain(double seconds)
    {
        const long long until = MonotonicNs() + static_cast<long long>(seconds * 1e9);
        for (;;) {
            const long long left = until - MonotonicNs();
            if (left <= 0 || fd_ < 0)
                break;
            pollfd wait{fd_, POLLIN, 0};
            if (poll(&wait, 1, static_cast<int>(left / 1000000 + 1)) <= 0)
                continue;
            char chunk[4096];
            const ssize_t got = read(fd_, chunk, sizeof chunk);
            if (got <= 0) {
                close(fd_);
                fd_ = -1;
                break;
            }
            text_.append(chunk, static_cast<std::size_t>(got));
            if (marked_)
                continue;
            const std::size_t at = text_.find(FirstFrameMarker);
            if (at != std::string::npos && text_.find('\n', at) != std::string::npos) {
                firstFrameNs_ = std::atoll(text_.c_str() + at + std::strlen(FirstFrameMarker));
                marked_ = true;
                break;
            }
        }
        return marked_;
    }

    long long FirstFrameNs() const { return firstFrameNs_; }
    ~ErrorStream()
    {
        if (fd_ >= 0)
            close(fd_);
    }

private:
    int fd_;
    std::string text_;
    bool marked_ = false;
    long long firstFrameNs_ = 0;
};

// The process's peak resident memory so far, in kB; 0 when unknown. The
// kernel's own record at the end (wait4's ru_maxrss) would not do: it also
// keeps the peak of the forked copy of this process before the exec.
long PeakResidentKb(pid_t pid)
{
    return ProcessStatusKb(pid, "VmHWM");
}

// Waits up to `seconds` for the child to end, following its peak resident
// memory meanwhile; true and its status when it ended.
bool WaitEnd(pid_t pid, ErrorStream &errors, double seconds, int &status, long &peakKb)
{
    const long long until = MonotonicNs() + static_cast<long long>(seconds * 1e9);
    while (MonotonicNs() < until) {
        peakKb = std::max(peakKb, PeakResidentKb(pid));
        if (waitpid(pid, &status, WNOHANG) == pid)
            return true;
        errors.Drain(0.05);
    }
    return false;
}
}  // namespace

GameLaunch LaunchGame(const std::string &program, const std::string &probe, const std::string &directory,
                      double playSeconds, bool playToTheEnd)
{
    GameLaunch result;
    int errorPipe[2];
    if (pipe2(errorPipe, O_CLOEXEC) != 0) {
        result.failure = "no pipe";
        return result;
    }
    const long long started = MonotonicNs();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(errorPipe[1], STDERR_FILENO);
        if (chdir(directory.c_str()) != 0)
            _exit(126);
        setenv("LD_PRELOAD", probe.c_str(), 1);
        execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    close(errorPipe[1]);
    if (pid < 0) {
        close(errorPipe[0]);
        result.failure = "fork failed";
        return result;
    }

    ErrorStream errors(errorPipe[0]);
    const bool presented = errors.Drain(StartLimitSeconds);
    if (presented)
        result.firstFrameSeconds = static_cast<double>(errors.FirstFrameNs() - started) / 1e9;

    errors.Drain(SettleSeconds);
    int unsentKeys = HoldKey("F4") ? 0 : 1;  // a game with its song and flying balls
    int status = 0;
    bool ended = WaitEnd(pid, errors, playToTheEnd ? OwnEndLimitSeconds : playSeconds, status, result.peakResidentKb);
    result.endedByItself = ended;
    for (int attempt = 0; attempt < EscapeTries && !ended; ++attempt) {
        unsentKeys += HoldKey("Escape") ? 0 : 1;
        ++result.escapePresses;
        ended = WaitEnd(pid, errors, EscapeWaitSeconds, status, result.peakResidentKb);
    }
    if (!ended)
        ended = WaitEnd(pid, errors, EndTextLimitSeconds, status, result.peakResidentKb);
    if (!ended) {
        kill(pid, SIGTERM);
        if (!WaitEnd(pid, errors, 5, status, result.peakResidentKb)) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
        result.failure = "Escape did not end the game (" + std::to_string(unsentKeys) + " key presses could not be sent)";
    }
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (!presented && result.failure.empty())
        result.failure = "no frame was presented";
    result.ok = result.failure.empty() && result.exitCode == 0;
    if (result.failure.empty() && result.exitCode != 0)
        result.failure = "exit code " + std::to_string(result.exitCode);
    return result;
}
