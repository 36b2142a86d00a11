// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <functional>
#include <string>

// Runs a piece of a test in a child process of its own, for what must not
// touch the test program: a file size limit, a signal, another user, a kill.

struct ChildEnd {
    bool exited = false;  // ended by returning (or exit), not by a signal
    int code = -1;        // its exit code, when it exited
    int signal = 0;       // the signal that ended it, when one did
    std::string errors;   // all it wrote on standard error
};

// Forks; the child runs `body` with its standard error going to a pipe the
// parent reads, and ends with the code `body` returns, without running the
// test program's exit handlers. The parent waits for it to end.
ChildEnd RunInChild(const std::function<int()> &body);
