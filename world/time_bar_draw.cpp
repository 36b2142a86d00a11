// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/time_bar_draw.h"

#include "display/display_modes.h"
#include "display/render_state.h"
#include "world/font.h"
#include "world/time_bar_layout.h"

#include <GL/gl.h>

#include <algorithm>

namespace {

struct Shade {
    float r, g, b, a;
};
// Dark enough that the game's own texts under the band do not cross the bar's.
constexpr Shade Backdrop = {0, 0, 0, 0.8f};
constexpr Shade Played = {0.95f, 0.95f, 0.95f, 1};
constexpr Shade Known = {0.5f, 0.5f, 0.5f, 1};
constexpr Shade Unknown = {0.25f, 0.25f, 0.25f, 1};
constexpr Shade PointMark = {1, 0.8f, 0, 1};
constexpr Shade SongMark = {0.3f, 0.8f, 1, 1};
// A mark's tick at scale 1: this wide, and reaching this far above and
// below the line.
constexpr int TickWidth = 2;
constexpr int TickReach = 3;

void Fill(const Shade &shade, int left, int top, int right, int bottom)
{
    glColor4f(shade.r, shade.g, shade.b, shade.a);
    glRecti(left, top, right, bottom);
}

// The line from `from` to `to` (shares) in `shade`.
void FillLine(const TimeBarLayout &bar, const Shade &shade, double from, double to)
{
    const int left = LineColumnAt(bar, from);
    const int right = std::max(left, LineColumnAt(bar, to));
    Fill(shade, left, bar.line.y, right + 1, bar.line.y + bar.line.height);
}

void Ticks(const TimeBarLayout &bar, const Shade &shade, const std::vector<double> &shares)
{
    const int width = TickWidth * bar.scale;
    const int reach = TickReach * bar.scale;
    for (double share : shares) {
        const int left = std::min(LineColumnAt(bar, share), bar.line.x + bar.line.width - width);
        Fill(shade, left, bar.line.y - reach, left + width, bar.line.y + bar.line.height + reach);
    }
}

}  // namespace

void DrawTimeBar(const TimeBarView &bar)
{
    if (!bar.Shown())
        return;
    const Resolution view = DisplayMode.CurrentResolution();
    const TimeBarLayout layout = TimeBarLayoutFor(bar.text.size(), view, DisplayMode.WantedTextScale());
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT);
    glPushMatrix();
    UseTextView();  // so the band meets the text whatever the window's size
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    const PixelBox &band = layout.backdrop;
    Fill(Backdrop, band.x, band.y, band.x + band.width, band.y + band.height);
    FillLine(layout, Unknown, 0, 1);
    FillLine(layout, Known, 0, bar.lookedThrough);
    FillLine(layout, Played, 0, bar.played);
    Ticks(layout, SongMark, bar.songs);
    Ticks(layout, PointMark, bar.points);

    RestoreView();
    glPopMatrix();
    glPopAttrib();
    glColor4d(1, 1, 1, 1);
    PrintScaledText(layout.textX, layout.textY, layout.scale, 1, bar.text.c_str());
}
