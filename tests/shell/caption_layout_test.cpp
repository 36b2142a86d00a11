// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/caption_layout.h"

#include "world/text_fit.h"
#include "world/time_bar_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks how captions are wrapped, scaled and placed, without drawing anything. WrapWords is
// tested on short made-up texts; the captions read from the story's file then go through
// CaptionScale and CaptionLayoutFor for each listed view and wanted scale. Joined puts single
// spaces between the lines, so comparing its result with the caption shows whether words were lost
// or cut. The last test lays out one caption with and without a hint's band to see when it moves.
std::string Joined(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += (text.empty() ? "" : " ") + line;
    return text;
}

// The story's own captions, as the build wrote them.
std::vector<Caption> StoryCaptions()
{
    // A file that cannot be read becomes an empty list, which the count check in the story test
    // turns into a failure; otherwise its loops would pass without testing anything.
    const auto captions = ReadCaptionsFile(VANTREL_TEST_RUNTIME_DIR "/sounds/StoryCaptions.txt");
    return captions.value_or(std::vector<Caption>());
}

TEST(CaptionLayout, WordsWrapBetweenWordsWithinALine)
{
    struct Case {
        const char *text;
        std::size_t perLine;
        std::vector<std::string> lines;
    };
    // A break falls where the next word and its space no longer fit: "Your family" is 11
    // characters and "Your family is" would be 14, over 12. Extra spaces vanish. A width of 0
    // holds no part of a word, so the result is empty.
    const Case cases[] = {
        {"Be brave.", 20, {"Be brave."}},
        {"Be brave.", 9, {"Be brave."}},  // exactly a line
        {"Be brave.", 8, {"Be", "brave."}},
        {"Your family is counting on you.", 12, {"Your family", "is counting", "on you."}},
        {"  spaces   between  ", 10, {"spaces", "between"}},
        {"cannonballs", 4, {"cann", "onba", "lls"}},  // a word longer than a line is cut
        {"", 10, {}},
        {"nothing fits", 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.perLine));
        EXPECT_EQ(WrapWords(c.text, c.perLine), c.lines);
    }
}

// Every caption of the story in two lines at most, all its words shown, on
// the view and clear of the viewer's time bar, at every size and scale.
TEST(CaptionLayout, EveryCaptionOfTheStoryFitsTwoLinesAtEverySizeAndScale)
{
    const std::vector<Caption> story = StoryCaptions();
    ASSERT_GE(story.size(), 10u);
    const Resolution views[] = {{640, 480},   {800, 600},   {1024, 768},  {1680, 1050},
                                {1366, 768},  {1920, 1080}, {2560, 1440}, {3840, 2160}};
    for (const Resolution view : views)
        for (int wanted = MinTextScale; wanted <= MaxTextScale; ++wanted) {
            // One scale is chosen for the whole story in a given view, so it has to suit its
            // longest captions too. It may be smaller than wanted but not below 1.
            const int scale = CaptionScale(story, view, wanted);
            SCOPED_TRACE(std::to_string(view.width) + "x" + std::to_string(view.height) + " at " +
                         std::to_string(wanted) + ", drawn at " + std::to_string(scale));
            EXPECT_GE(scale, 1);
            EXPECT_LE(scale, wanted);
            const int barTop = TimeBarLayoutFor(40, view, scale).backdrop.y;  // a bar at the captions' scale
            for (const Caption &caption : story) {
                const CaptionLayout layout = CaptionLayoutFor(caption.text, view, scale);
                ASSERT_LE(layout.lines.size(), 2u) << caption.text;
                // A word cut in two would gain a space here and fail, so this also demands that
                // the story's captions break only between words.
                EXPECT_EQ(Joined(layout.lines), caption.text);
                EXPECT_GE(layout.backdrop.x, 0);
                EXPECT_LE(layout.backdrop.x + layout.backdropWidth, view.width);
                EXPECT_GE(layout.backdrop.y, 0);
                // y grows downwards, so the backdrop's lower edge must not exceed the bar's top;
                // touching is allowed.
                EXPECT_LE(layout.backdrop.y + layout.backdropHeight, barTop) << "meets the viewer's bar";
                for (std::size_t i = 0; i < layout.lines.size(); ++i) {
                    const TextSpot spot = layout.spots[i];
                    EXPECT_GE(spot.x, layout.backdrop.x);
                    // LineWidth and LineHeight are for scale 1, so both are multiplied by the
                    // scale before comparing with the backdrop.
                    EXPECT_LE(spot.x + scale * LineWidth(layout.lines[i].size()),
                              layout.backdrop.x + layout.backdropWidth);
                    EXPECT_GE(spot.y, layout.backdrop.y);
                    EXPECT_LE(spot.y + scale * LineHeight, layout.backdrop.y + layout.backdropHeight);
                }
            }
        }
    // At the desktop's default scale the captions are as large as the other texts.
    EXPECT_EQ(CaptionScale(story, {1920, 1080}, 1), 1);
    // Where there is room the wanted scale must come back unchanged; without these lines a
    // CaptionScale that always gave 1 would pass the loops above.
    EXPECT_EQ(CaptionScale(story, {2560, 1440}, 2), 2);
    EXPECT_EQ(CaptionScale(story, {3840, 2160}, 3), 3);
    // Too large for two lines across 1680 pixels at 4: drawn smaller.
    EXPECT_LT(CaptionScale(story, {1680, 1050}, 4), 4);
}

TEST(CaptionLayout, ACaptionStaysAboveTheNewGameHintWhereItWouldMeetIt)
{
    const Resolution view = {1024, 768};
    const std::string text = "Long ago, in the quiet valley of Vantrel,";
    // With no band given, this is the undisturbed place that the two bands below are measured
    // from.
    const CaptionLayout free = CaptionLayoutFor(text, view, 1);
    const int freeBottom = free.backdrop.y + free.backdropHeight;
    ASSERT_EQ(free.lines.size(), 1u);
    EXPECT_EQ(free.spots[0].x, (1024 - LineWidth(text.size())) / 2) << "centred";

    // The band covers the backdrop's lowest 10 pixels, so the caption has to rise by at least 10
    // to end at or above its top.
    const TextBand meeting = {freeBottom - 10, freeBottom + 22};
    const CaptionLayout moved = CaptionLayoutFor(text, view, 1, meeting);
    EXPECT_LE(moved.backdrop.y + moved.backdropHeight, meeting.top);
    // The caption is shifted whole, not squeezed into the space that is left.
    EXPECT_EQ(moved.backdropHeight, free.backdropHeight);

    // This band ends 8 pixels above the backdrop. A hint that does not overlap must leave the
    // caption where it was, even when it is close.
    const TextBand above = {free.backdrop.y - 40, free.backdrop.y - 8};
    EXPECT_EQ(CaptionLayoutFor(text, view, 1, above).backdrop.y, free.backdrop.y) << "a hint clear of it";
}

}  // namespace
