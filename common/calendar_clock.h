// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstdint>

// The calendar clock, read once at start-up to seed the random generator.

// Whole seconds of calendar time, read through the outside gate (the
// platform's own when the gate holds none).
std::int64_t CalendarSeconds();

// The platform's calendar time in whole seconds since 1970.
std::int64_t PlatformCalendarSeconds();
