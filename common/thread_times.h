// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <set>
#include <string>
#include <vector>

// Processor time of this process and of its threads, from the kernel's
// accounting (Linux: getrusage and /proc/self/task). Seconds of user and
// system time together.

// Every thread the process runs now, by the kernel's id.
std::set<int> ThreadIds();

// What each live thread of this process has used so far, with its name (a
// thread starts with the name of the thread that started it).
struct ThreadUse {
    int id = 0;
    std::string name;
    double seconds = 0;
};
std::vector<ThreadUse> ThreadUses();

// What the whole process has used, ended threads included.
double ProcessProcessorSeconds();
