// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/caption_layout.h"

#include "world/text_fit.h"
#include "world/time_bar_layout.h"

#include <algorithm>

namespace {

// At scale 1; every one grows with the scale.
constexpr int Margin = 8;       // between the backdrop and the view's edges
constexpr int Padding = 8;      // between the backdrop's edges and the text
constexpr int LineGap = 2;      // between the lines

// Height at scale 1, with gaps only between lines: two lines take 2 * LineHeight + 2 + 16. Needs
// at least one line, which both callers ensure.
int BlockHeight(std::size_t lines)
{
    return static_cast<int>(lines) * LineHeight + (static_cast<int>(lines) - 1) * LineGap + 2 * Padding;
}

}  // namespace

// Fills each line greedily. "the queen reigns" at 9 gives "the queen" (3 + 1 + 5 = 9 still fits)
// and "reigns". Runs of spaces shrink to one.
std::vector<std::string> WrapWords(const std::string &text, std::size_t perLine)
{
    std::vector<std::string> lines;
    // With 0 the cutting loop below would erase nothing and never end.
    if (perLine == 0)
        return lines;
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        std::size_t end = text.find(' ', at);
        if (end == std::string::npos)
            end = text.size();
        std::string word = text.substr(at, end - at);
        at = end;
        if (!line.empty() && line.size() + 1 + word.size() <= perLine) {
            line += ' ' + word;
            continue;
        }
        if (!line.empty())
            lines.push_back(line);
        // "abcdefg" at 3 gives the lines "abc" and "def"; the rest, "g", starts a line that later
        // words may join.
        while (word.size() > perLine) {
            lines.push_back(word.substr(0, perLine));
            word.erase(0, perLine);
        }
        line = word;
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

std::size_t CaptionLineGlyphs(Resolution view, int scale)
{
    // Worked out in scale 1 units: a view 640 wide at scale 2 leaves 320 - 32 = 288.
    const int room = view.width / scale - 2 * (Margin + Padding);
    // Below one glyph the formula could still give 1, or a negative count that turns huge as a
    // size_t.
    if (room < GlyphQuadSize)
        return 0;
    // The last glyph needs its whole quad, each one before it only the advance.
    return static_cast<std::size_t>((room - GlyphQuadSize) / GlyphAdvance + 1);
}

int CaptionScale(const std::vector<Caption> &captions, Resolution view, int wantedScale)
{
    // Scale 1 is never tested, only fallen back on, so a wanted scale of 1 or less gives 1.
    for (int scale = wantedScale; scale > 1; --scale) {
        const std::size_t perLine = CaptionLineGlyphs(view, scale);
        // Room is asked for two lines even if every caption is shorter, with the time bar's band
        // below.
        const bool fits = BlockHeight(MostCaptionLines) + TimeBarBandHeight() + Margin <= view.height / scale &&
                          std::all_of(captions.begin(), captions.end(), [perLine](const Caption &caption) {
                              return WrapWords(caption.text, perLine).size() <= MostCaptionLines;
                          });
        if (fits)
            return scale;
    }
    return 1;
}

CaptionLayout CaptionLayoutFor(const std::string &text, Resolution view, int scale, std::optional<TextBand> avoid)
{
    CaptionLayout layout;
    layout.scale = scale;
    layout.lines = WrapWords(text, CaptionLineGlyphs(view, scale));
    if (layout.lines.size() > MostCaptionLines)
        layout.lines.resize(MostCaptionLines);
    // No words, or no room for a glyph: no spots and a backdrop of size 0.
    if (layout.lines.empty())
        return layout;
    std::size_t widest = 0;
    for (const std::string &line : layout.lines)
        widest = std::max(widest, line.size());
    layout.backdropWidth = scale * (LineWidth(widest) + 2 * Padding);
    layout.backdropHeight = scale * BlockHeight(layout.lines.size());
    int bottom = view.height - scale * TimeBarBandHeight();
    // Bands that merely touch do not meet. With bottom 440, height 60, scale 2 and a hint from 400
    // to 420, 400 < 440 and 420 > 380, so bottom becomes 400 - 16 = 384.
    if (avoid && avoid->top < bottom && avoid->bottom > bottom - layout.backdropHeight)
        bottom = avoid->top - scale * Margin;
    layout.backdrop = {(view.width - layout.backdropWidth) / 2, bottom - layout.backdropHeight};
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        // Each line is centred in the view by its own width, so a short line sits centred over a
        // longer one.
        const int width = scale * LineWidth(layout.lines[i].size());
        const int top = layout.backdrop.y + scale * (Padding + static_cast<int>(i) * (LineHeight + LineGap));
        layout.spots.push_back({(view.width - width) / 2, top});
    }
    return layout;
}
