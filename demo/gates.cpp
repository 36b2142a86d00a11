/*
 * Copies the three global gates before overwriting them, so one call both installs and restores.
 */
#include "demo/gates.h"

GateCalls ExchangeGates(const GateCalls &calls)
{
    const GateCalls held = {ClockGate, CalendarGate, ws::Gate};
    ClockGate = calls.clock;
    CalendarGate = calls.calendar;
    ws::Gate = calls.window;
    return held;
}
