// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/end_sequence.h"

#include "assets/sound_bank.h"
#include "common/outside_gate.h"
#include "display/display_modes.h"
#include "display/window_system.h"
#include "world/text_fit.h"
#include "world/font.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstring>

namespace {

// Shows the credits that end a run, scrolling them up from CreditsStartY until they reach
// CreditsEndY or the player asks to end. RunEndSequence silences the sounds, builds the lines for
// a win or a loss and hands ScrollCredits a function that draws them. Each pass steps the scroll,
// presents it, then looks for a request to end.
int CreditsY = CreditsStartY;

constexpr SchemeColour White = {1, 1, 1, 1};
constexpr SchemeColour Red = {1, 0, 0, 1};
constexpr SchemeColour Magenta = {1, 0, 1, 1};
constexpr SchemeColour Blue = {0, 0, 1, 1};

void DrawCredits(const std::array<CreditsLine, CreditsLineCount> &lines, int creditsY)
{
    // Worked out for each picture, so a changed resolution or wanted scale takes effect at once.
    const int scale = CreditsScale(lines, DisplayMode.CurrentResolution(), DisplayMode.WantedTextScale());
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    for (const CreditsLine &line : lines) {
        glColor4d(line.colour.r, line.colour.g, line.colour.b, line.colour.a);
        // Scroll position and offsets are in scale 1 units: at scale 2, creditsY 100 and offset 30
        // print at y 260.
        PrintScaledText(0, scale * (creditsY + line.offset), scale, 1, line.text);
    }
}

// Takes every waiting message; only a request to end counts. A playback
// hands its recorded ones and, once stopped, the Quit.
bool EndRequested()
{
    ws::WindowMessage message;
    bool requested = false;
    // Stops at the first Close or Quit and leaves later messages waiting; other messages before it
    // are dropped.
    while (!requested && ws::PeekWindowMessage(message))
        requested = message.kind == ws::WindowMessage::Kind::Close || message.kind == ws::WindowMessage::Kind::Quit;
    return requested;
}

}  // namespace

std::array<CreditsLine, CreditsLineCount> CreditsLines(bool won)
{
    // Lines are printed from x = 0, so the leading spaces do the centring; a changed text needs
    // its padding changed too.
    return {{
        {0, White, won ? "                               Great Job!!!"
                       : "                             You Are Dead!!!"},
        {30, White, won ? "           You can now overthrow the queen and save the world."
                        : "                   The Queen Reigns Over Your Family."},
        {90, Red, "                      The makers of this game thank:"},
        {120, Magenta, "                      Our artists, for their talent."},
        {150, Magenta, "               Our families, for making this project easy."},
        {180, Magenta, "               Everyone who writes 3-D graphics tutorials."},
        {210, Magenta, "              The sound recordists who share their effects."},
        {240, Magenta, "                Our friends, for sound effects and ideas."},
        {270, Magenta, "              Everyone who writes tutorials on game sound."},
        {330, Blue, "                 Each other for hard work and dedication."},
    }};
}

int CreditsScale(const std::array<CreditsLine, CreditsLineCount> &lines, Resolution view, int wantedScale)
{
    std::size_t widest = 0;
    for (const CreditsLine &line : lines)
        widest = std::max(widest, std::strlen(line.text));
    // The padding counts toward the width. Only one line's height is asked for, as the block
    // scrolls through the view.
    return ScaleThatFits(wantedScale, LineWidth(widest), LineHeight, view);
}

void StepCredits(Stopwatch &pace, int &creditsY)
{
    pace.Update();
    // The clock counts whole milliseconds, so 2 ms is too short and 3 ms is enough. A call moves
    // the credits by one unit at most, so slow frames slow the scroll instead of making it jump.
    if (pace.ElapsedSeconds() > 0.0025) {
        pace.Reset();
        creditsY -= 1;
    }
}

bool ScrollCredits(Stopwatch &pace, const std::function<void(int creditsY)> &present)
{
    CreditsY = CreditsStartY;  // the same as at load for the one game a run holds
    do {
        StepCredits(pace, CreditsY);
        present(CreditsY);
        if (EndRequested())
            return CreditsY > CreditsEndY;
    } while (CreditsY > CreditsEndY);
    return false;
}

bool RunEndSequence(SoundBank &sounds, bool won, bool shown)
{
    // Started here, as a reset would start it: the clock is read only
    // through the gate, which stands open for the run alone.
    Stopwatch pace;
    sounds.StopAll();
    const auto lines = CreditsLines(won);
    return ScrollCredits(pace, [&lines, shown](int creditsY) {
        // Unshown credits still keep their pace and answer messages; only drawing and swapping are
        // left out.
        if (!shown)
            return;
        DrawCredits(lines, creditsY);
        ws::SwapBuffers();
    });
}
