// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/caption_draw.h"

#include "assets/sound_catalogue.h"
#include "display/display_modes.h"
#include "shell/caption_layout.h"
#include "world/text_fit.h"
#include "world/font.h"
#include "world/text_backdrop.h"

#include <GL/gl.h>

// Draws the story caption due at a clock reading. It looks the caption up, has it laid out clear
// of the new-game hint, then draws the backdrop and the lines over it. With no caption due it
// returns before touching GL.
void DrawStoryCaption(const std::vector<Caption> &captions, const SoundTimeline &timeline, std::uint32_t reading,
                      bool gameStarted)
{
    const Caption *caption = CaptionSpokenAt(captions, timeline, StorySlot, reading);
    if (caption == nullptr)
        return;
    const Resolution view = DisplayMode.CurrentResolution();
    const int wanted = DisplayMode.WantedTextScale();
    std::optional<TextBand> hint;
    // Once the game has started no band is passed, so the caption keeps its usual place.
    if (!gameStarted) {
        const HudLayout hud = HudLayoutFor(DisplayMode.AtDesktop(), view, wanted);
        // One line high at the HUD's own scale, which need not equal the caption's.
        hint = TextBand{hud.newGameHint.y, hud.newGameHint.y + hud.scale * LineHeight};
    }
    const CaptionLayout layout = CaptionLayoutFor(caption->text, view, CaptionScale(captions, view, wanted), hint);
    DrawTextBackdrop(layout.backdrop.x, layout.backdrop.y, layout.backdropWidth, layout.backdropHeight);
    // White whatever the scheme, as the viewer's bar; the colour the texts
    // were drawn in is put back for what follows.
    glPushAttrib(GL_CURRENT_BIT);
    glColor4d(1, 1, 1, 1);
    for (std::size_t i = 0; i < layout.lines.size(); ++i)
        PrintScaledText(layout.spots[i].x, layout.spots[i].y, layout.scale, 1, layout.lines[i].c_str());
    glPopAttrib();
}
