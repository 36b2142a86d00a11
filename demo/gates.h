#pragma once
#include "common/calendar_clock.h"
#include "display/window_system.h"
#include "game/millisecond_clock.h"

// The calls the input gates hold: the clock, the calendar, and the window
// system's messages and Yes/No answers.
struct GateCalls {
    MillisecondClock clock;
    CalendarClock calendar;
    ws::InputGate window;
};

// Puts `calls` in the gates and returns what they held before; a layer that
// stands in them keeps that to call on, and exchanges it back when done.
GateCalls ExchangeGates(const GateCalls &calls);
