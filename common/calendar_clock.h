#pragma once
#include <cstdint>

// The calendar clock, read once at start-up to seed the random generator.
using CalendarClock = std::int64_t (*)();

// Whole seconds of calendar time, read through CalendarGate.
std::int64_t CalendarSeconds();

// The platform's calendar time in whole seconds since 1970.
std::int64_t PlatformCalendarSeconds();

// Every reading of the calendar passes this one point. It holds
// PlatformCalendarSeconds from program load on; a layer outside the game may
// stand in it (calling on what it replaced).
extern CalendarClock CalendarGate;
