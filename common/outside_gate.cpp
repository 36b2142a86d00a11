// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/outside_gate.h"

#include <algorithm>
#include <cmath>

// Constant-initialised, so readings taken while the program loads find it.
OutsideGate Outside;

void FrameStarts()
{
    Outside.tally.Frame();
    if (Outside.calls.frameStarts)
        Outside.calls.frameStarts();
}

ws::WindowMessage ClampToGate(ws::WindowMessage message)
{
    // Not a number is no turn at all.
    const auto degrees = [](double value) {
        return std::isnan(value) ? 0.0 : std::clamp(value, -ws::MaxLookDegrees, ws::MaxLookDegrees);
    };
    message.width = std::clamp(message.width, 0, ws::MaxWindowSide);
    message.height = std::clamp(message.height, 0, ws::MaxWindowSide);
    message.dx = std::clamp(message.dx, -ws::MaxMessagePixels, ws::MaxMessagePixels);
    message.dy = std::clamp(message.dy, -ws::MaxMessagePixels, ws::MaxMessagePixels);
    message.turn = degrees(message.turn);
    message.look = degrees(message.look);
    return message;
}
