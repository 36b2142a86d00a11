// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/stop_signals.h"

#include <atomic>
#include <csignal>

namespace {

// Set only by the handler, read by any thread; lock-free, so a handler may touch it.
std::atomic<bool> Stopped{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void NoteStop(int signalNumber)
{
    Stopped = true;
    std::signal(signalNumber, SIG_DFL);  // a second one is not ignored
}

}  // namespace

void CatchStopSignals()
{
    struct sigaction action {};
    action.sa_handler = NoteStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool StopSignalled()
{
    return Stopped;
}
