// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/calendar_clock.h"

#include "common/outside_gate.h"

#include <ctime>

std::int64_t CalendarSeconds()
{
    // An empty slot falls back to the platform's clock, so a caller needs no set-up first.
    return Outside.calls.calendar ? Outside.calls.calendar() : PlatformCalendarSeconds();
}

std::int64_t PlatformCalendarSeconds()
{
    return static_cast<std::int64_t>(std::time(nullptr));
}
