// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/outside_gate.h"

#include <algorithm>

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
    const auto clamp = [](int value, int low) { return std::clamp(value, low, ws::MaxMessagePixels); };
    message.width = clamp(message.width, 0);
    message.height = clamp(message.height, 0);
    message.dx = clamp(message.dx, -ws::MaxMessagePixels);
    message.dy = clamp(message.dy, -ws::MaxMessagePixels);
    return message;
}
