// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

ChildEnd RunInChild(const std::function<int()> &body)
{
    ChildEnd end;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return end;
    std::fflush(nullptr);  // nothing buffered is written twice
    const pid_t child = fork();
    if (child < 0)
        return end;
    if (child == 0) {
        close(pipeEnds[0]);
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[1]);
        const int code = body();
        std::fflush(nullptr);
        _exit(code);
    }
    close(pipeEnds[1]);
    // Read to the end before waiting: a child blocked on a full pipe never ends.
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        end.errors.append(buffer, static_cast<std::size_t>(got));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    end.exited = WIFEXITED(status);
    end.code = end.exited ? WEXITSTATUS(status) : -1;
    end.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return end;
}
