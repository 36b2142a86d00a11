#include "common/calendar_clock.h"

#include <ctime>

CalendarClock CalendarGate = PlatformCalendarSeconds;

std::int64_t CalendarSeconds()
{
    return CalendarGate();
}

std::int64_t PlatformCalendarSeconds()
{
    return static_cast<std::int64_t>(std::time(nullptr));
}
