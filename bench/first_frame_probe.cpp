// SPDX-License-Identifier: GPL-2.0-or-later
// Loaded into the real game by the benchmark (LD_PRELOAD): passes every
// buffer swap on to the window system and, at the first one, writes the
// monotonic clock to standard error, so the benchmark can tell how long the
// program took from its start to its first presented frame. Nothing of the
// game is changed or rebuilt for it.
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>

namespace {
using SwapFunction = void (*)(void *);

void ReportFirstFrame()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[64];
    const int length = std::snprintf(line, sizeof line, "vantrel-first-frame %lld\n",
                                     static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    // A probe has nowhere to tell of a failed write; the benchmark then sees no line.
    if (length > 0 && write(STDERR_FILENO, line, static_cast<size_t>(length)) < 0)
        return;
}
}  // namespace

extern "C" void SDL_GL_SwapWindow(void *window)
{
    static const auto swap = reinterpret_cast<SwapFunction>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static bool reported = false;
    if (swap != nullptr)
        swap(window);
    if (!reported) {
        reported = true;
        ReportFirstFrame();
    }
}
