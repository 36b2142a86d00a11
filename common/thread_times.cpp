// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/thread_times.h"

#include <dirent.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Reads processor time from the kernel. Thread ids come from the folder names under
// /proc/self/task, and each id's stat line then gives a name and clock ticks; the process total
// comes from getrusage instead. A thread can end between the listing and the reading, and is then
// left out. The id set is empty when the folder cannot be opened.
std::set<int> ThreadIds()
{
    std::set<int> ids;
    DIR *tasks = opendir("/proc/self/task");
    if (tasks == nullptr)
        return ids;
    while (const dirent *entry = readdir(tasks))
        if (entry->d_name[0] != '.')
            ids.insert(std::atoi(entry->d_name));
    closedir(tasks);
    return ids;
}

namespace {

// One live thread's line of /proc/self/task/ID/stat; false once it has ended.
bool ReadThreadUse(int threadId, ThreadUse &use)
{
    const std::string path = "/proc/self/task/" + std::to_string(threadId) + "/stat";
    std::FILE *file = std::fopen(path.c_str(), "r");
    if (file == nullptr)
        return false;
    char line[1024] = {};
    const bool read = std::fgets(line, sizeof line, file) != nullptr;
    std::fclose(file);
    // The name in parentheses may hold spaces; fields 14 and 15 (user and
    // system clock ticks) follow the last ')'.
    const char *opening = read ? std::strchr(line, '(') : nullptr;
    // Searched from the end because the name itself may hold a ')'.
    const char *after = read ? std::strrchr(line, ')') : nullptr;
    unsigned long user = 0;
    unsigned long system = 0;
    // The starred items skip fields 3 to 13 and are not counted by sscanf, so a full match returns
    // 2. `use` is untouched on failure.
    if (opening == nullptr || after == nullptr || after < opening ||
        std::sscanf(after + 1, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &user, &system) != 2)
        return false;
    use.id = threadId;
    use.name.assign(opening + 1, after);
    // Ticks divided by ticks per second: 250 ticks at 100 a second are 2.5 seconds.
    use.seconds = double(user + system) / double(sysconf(_SC_CLK_TCK));
    return true;
}

}  // namespace

std::vector<ThreadUse> ThreadUses()
{
    std::vector<ThreadUse> uses;
    for (const int id : ThreadIds()) {
        ThreadUse use;
        if (ReadThreadUse(id, use))
            uses.push_back(use);
    }
    return uses;
}

double ProcessProcessorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &time) { return double(time.tv_sec) + double(time.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}
