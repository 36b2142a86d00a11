// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/write_signals.h"

#include <csignal>

// Sets both signals to ignored, so a failed write returns an error.
void IgnoreWriteSignals()
{
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}
