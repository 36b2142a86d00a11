// SPDX-License-Identifier: GPL-2.0-or-later
#include "display/message_box_sdl.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// How often the game looks at its queue while the box is up.
constexpr int WatchMilliseconds = 20;

// What the box's process writes back; plain bytes through a pipe.
struct BoxReply {
    int status = -1;  // SDL_ShowMessageBox's
    int button = -1;
    char problem[256] = {};
};

// The box's process is a copy of the game's, holding the game's display
// connection. What SDL does to the game's windows around a box (it raises
// the focused one again afterwards) must not reach the display through it,
// or the game's own connection would lose count of its requests. So every
// file the copy holds but standard input, output, error and the reply pipe
// is swapped for /dev/null; SDL's box opens a connection of its own.
void LetGoOfTheGamesFiles(int replyPipe)
{
    const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
    DIR *folder = opendir("/proc/self/fd");
    if (null < 0 || folder == nullptr)
        _exit(1);
    std::vector<int> held;
    while (const dirent *entry = readdir(folder)) {
        const int fd = std::atoi(entry->d_name);
        if (fd > 2 && fd != replyPipe && fd != null && fd != dirfd(folder))
            held.push_back(fd);
    }
    closedir(folder);
    for (const int fd : held)
        dup2(null, fd);
}

// SDL 3 (which answers to SDL 2's calls from 2.32.50 on) draws an X box
// through its parent window's display connection, in this copy /dev/null, so
// there the box has no parent. SDL 2's own box always opens a connection and
// takes the parent only as the window to stay above, so there it keeps it.
bool ParentIsSafe()
{
    SDL_version running;
    SDL_GetVersion(&running);
    return SDL_VERSIONNUM(running.major, running.minor, running.patch) < SDL_VERSIONNUM(2, 32, 50);
}

[[noreturn]] void EndAtOnce()
{
    _exit(1);
}

[[noreturn]] void ShowAndReply(const SDL_MessageBoxData &data, int replyPipe)
{
    // Xlib ends a process whose connection fails with exit(), which runs the
    // game's exit handlers too: Mesa's waits for threads this copy does not
    // have. Registered last, this one runs first, so the copy ends and the
    // game hears that no box could be shown.
    std::atexit(EndAtOnce);
    // Its own process group, so that the game can end it with the programs
    // it starts (SDL shows an X box from a child of its own, zenity on Wayland).
    setpgid(0, 0);
    signal(SIGTERM, SIG_DFL);
    signal(SIGINT, SIG_DFL);
    LetGoOfTheGamesFiles(replyPipe);
    SDL_MessageBoxData shown = data;
    if (!ParentIsSafe())
        shown.window = nullptr;
    BoxReply reply;
    reply.status = SDL_ShowMessageBox(&shown, &reply.button);
    if (reply.status != 0)
        std::snprintf(reply.problem, sizeof reply.problem, "%s", SDL_GetError());
    const ssize_t written = write(replyPipe, &reply, sizeof reply);
    _exit(written == static_cast<ssize_t>(sizeof reply) ? 0 : 1);
}

// A close request waits in the game's queue (and stays there).
bool CloseRequested()
{
    SDL_PumpEvents();
    SDL_Event events[64];
    if (SDL_PeepEvents(events, 1, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0)
        return true;
    const int count = SDL_PeepEvents(events, 64, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    for (int i = 0; i < count; ++i)
        if (events[i].window.event == SDL_WINDOWEVENT_CLOSE)
            return true;
    return false;
}

// The reply, or false when the box's process went without giving one.
bool WaitForReply(int replyPipe, pid_t box, BoxReply &reply, bool &gaveWay)
{
    for (;;) {
        pollfd watched{replyPipe, POLLIN, 0};
        const int ready = poll(&watched, 1, WatchMilliseconds);
        if (ready > 0) {
            std::size_t got = 0;
            char *bytes = reinterpret_cast<char *>(&reply);
            while (got < sizeof reply) {
                const ssize_t n = read(replyPipe, bytes + got, sizeof reply - got);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0)
                    return false;
                got += static_cast<std::size_t>(n);
            }
            return true;
        }
        if (ready < 0 && errno != EINTR)
            return false;
        if (CloseRequested()) {
            gaveWay = true;
            // Its group, with what it started; the process alone should it
            // have none (then its own child may stay behind).
            if (kill(-box, SIGKILL) != 0)
                kill(box, SIGKILL);
            return false;
        }
    }
}

int EscapeButton(const SDL_MessageBoxData &data)
{
    for (int i = 0; i < data.numbuttons; ++i)
        if (data.buttons[i].flags & SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT)
            return data.buttons[i].buttonid;
    return -1;
}

}  // namespace

BoxEnding ShowBoxAside(const SDL_MessageBoxData &data)
{
    BoxEnding ending;
    // Whatever the copy would flush at its end must not come out twice.
    std::fflush(nullptr);
    int reply[2];
    if (pipe2(reply, O_CLOEXEC) != 0) {
        ending.problem = std::string("no pipe to the box: ") + std::strerror(errno);
        return ending;
    }
    const pid_t box = fork();
    if (box == 0)
        ShowAndReply(data, reply[1]);
    close(reply[1]);
    if (box < 0) {
        ending.problem = std::string("no process for the box: ") + std::strerror(errno);
        close(reply[0]);
        return ending;
    }
    // Set here too, so the group exists however soon it is ended.
    setpgid(box, box);
    BoxReply answer;
    bool gaveWay = false;
    const bool replied = WaitForReply(reply[0], box, answer, gaveWay);
    close(reply[0]);
    while (waitpid(box, nullptr, 0) < 0 && errno == EINTR) {
    }
    if (gaveWay) {
        ending.how = BoxEnding::How::GaveWay;
    } else if (!replied) {
        ending.problem = "the box's process ended without an answer";
    } else if (answer.status != 0) {
        ending.problem = answer.problem;
    } else {
        ending.how = BoxEnding::How::Answered;
        ending.button = answer.button >= 0 ? answer.button : EscapeButton(data);
    }
    return ending;
}
