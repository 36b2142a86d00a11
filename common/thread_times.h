// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <set>

// Processor time of this process and of its threads, from the kernel's
// accounting (Linux: getrusage and /proc/self/task). Seconds of user and
// system time together.

// Every thread the process runs now, by the kernel's id.
std::set<int> ThreadIds();

// What one live thread of this process has used; 0 for one that has ended.
double ThreadProcessorSeconds(int threadId);

// What the whole process has used, ended threads included.
double ProcessProcessorSeconds();
