// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/time_bar_layout.h"

#include "world/text_fit.h"

#include <algorithm>
#include <cmath>

namespace {
// At scale 1, from the bottom edge up: margin, text, gap, line, margin.
constexpr int Margin = 8;
constexpr int Gap = 4;
constexpr int LineThickness = 6;
constexpr int BandHeight = Margin + LineHeight + Gap + LineThickness + Margin;
}  // namespace

TimeBarLayout TimeBarLayoutFor(std::size_t glyphs, Resolution view, int wantedScale)
{
    TimeBarLayout bar;
    // Only the left margin is added to the text's width, so a text that just fits may run up to
    // the view's right edge.
    bar.scale = ScaleThatFits(wantedScale, Margin + LineWidth(glyphs), BandHeight, view);
    const int s = bar.scale;
    bar.textX = Margin * s;
    bar.textY = view.height - s * (LineHeight + Margin);
    // At least one column wide even in a view narrower than its margins, so LineColumnAt never
    // scales by a negative width.
    bar.line = {Margin * s, bar.textY - s * (Gap + LineThickness), std::max(1, view.width - 2 * Margin * s),
                LineThickness * s};
    bar.backdrop = {0, bar.line.y - Margin * s, view.width, view.height - (bar.line.y - Margin * s)};
    bar.reach = {0, bar.backdrop.y, view.width, bar.textY - bar.backdrop.y};
    return bar;
}

int TimeBarBandHeight()
{
    return BandHeight;
}

int LineColumnAt(const TimeBarLayout &bar, double share)
{
    // Width less one, so share 1 lands on the last column, not past it: with x 8 and width 101,
    // share 0.5 gives column 58.
    const double along = std::clamp(share, 0.0, 1.0) * (bar.line.width - 1);
    return bar.line.x + static_cast<int>(std::lround(along));
}

double ShareAtColumn(const TimeBarLayout &bar, int x)
{
    // A line of one column would divide by zero below.
    if (bar.line.width <= 1)
        return 0;
    return std::clamp(static_cast<double>(x - bar.line.x) / (bar.line.width - 1), 0.0, 1.0);
}
