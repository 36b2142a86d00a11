// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/window_message.h"
#include "world/time_bar_layout.h"

#include <optional>

// The pointer on the demo viewer's time bar: a press of the left button
// within the line's reach starts a drag, which follows the pointer along the
// line, wherever it goes, until the button comes up. Plain logic over live
// mouse messages.
class BarPointer {
public:
    // Takes a live message with the bar laid out as `bar`, in a window whose
    // drawing surface is `heightBeyondView` pixels taller than the display
    // mode's view (the view, like text, lies at its bottom-left corner). The
    // share of the line (0 to 1) the press or the drag asks for, if any.
    std::optional<double> Take(const ws::WindowMessage &message, const TimeBarLayout &bar, int heightBeyondView);
    bool Dragging() const { return dragging_; }

private:
    bool dragging_ = false;
};
