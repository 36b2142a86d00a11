// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <sys/types.h>

// A memory figure of a process as the kernel tells it in /proc/PID/status,
// in kB: "VmRSS" (resident now), "VmHWM" (the peak so far). 0 when unknown.
long ProcessStatusKb(pid_t pid, const char *field);
