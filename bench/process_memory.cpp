// SPDX-License-Identifier: GPL-2.0-or-later
#include "bench/process_memory.h"

#include <cstdio>
#include <cstring>
#include <string>

// Scans the process's status file for the first line named by `field` that parses as a number.
long ProcessStatusKb(pid_t pid, const char *field)
{
    std::FILE *status = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
    if (status == nullptr)
        return 0;
    const std::size_t length = std::strlen(field);
    char line[256];
    long kb = 0;
    // The colon test keeps a name from matching a longer field that merely begins with it.
    while (std::fgets(line, sizeof line, status) != nullptr)
        if (std::strncmp(line, field, length) == 0 && line[length] == ':' &&
            std::sscanf(line + length + 1, "%ld", &kb) == 1)
            break;
    std::fclose(status);
    return kb;
}
