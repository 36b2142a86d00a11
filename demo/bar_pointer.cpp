// SPDX-License-Identifier: GPL-2.0-or-later
#include "demo/bar_pointer.h"

// Turns mouse messages into shares of the bar's line; a press sets dragging_, moves read it and a
// release clears it.
std::optional<double> BarPointer::Take(const ws::WindowMessage &message, const TimeBarLayout &bar,
                                       int heightBeyondView)
{
    using Kind = ws::WindowMessage::Kind;
    switch (message.kind) {
    case Kind::LeftButtonDown:
        // With 100 pixels beyond the view, window row 130 is view row 30.
        dragging_ = bar.reach.Holds(message.x, message.y - heightBeyondView);
        break;
    case Kind::MouseMove: break;
    case Kind::LeftButtonUp: dragging_ = false; break;
    default: return std::nullopt;
    }
    if (!dragging_)
        return std::nullopt;
    return ShareAtColumn(bar, message.x);
}
