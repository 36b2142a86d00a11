// SPDX-License-Identifier: GPL-2.0-or-later
// The story's captions: how the generator cuts the story into pieces, and
// the file it wrote, read through the game's reader and held against the
// story's sound.

#include "assets/story_captions.h"
#include "tests/tools/generated_files.h"
#include "tools/asset_generator/story.h"
#include "tools/asset_generator/story_captions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Words(const std::string& text)
{
    std::istringstream in(text);
    std::string word;
    std::string words;
    while (in >> word)
        words += (words.empty() ? "" : " ") + word;
    return words;
}

std::vector<std::string> TextsOf(const std::vector<assetgen::CaptionPiece>& pieces)
{
    std::vector<std::string> texts;
    for (const assetgen::CaptionPiece& piece : pieces)
        texts.push_back(piece.text);
    return texts;
}

TEST(StoryCaptionPieces, SentencesArePiecesAndLongOnesAreCutAfterCommas)
{
    struct Case {
        const char* story;
        std::size_t most;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"One two. Three four!\n\nFive?", 20, {"One two.", "Three four!", "Five?"}},
        {"A decimal 3.5 stays. Yes", 30, {"A decimal 3.5 stays.", "Yes"}},
        {"Aa, bb, cc, dd.", 8, {"Aa, bb,", "cc, dd."}},
        {"Aa, bb, cc, dd.", 15, {"Aa, bb, cc, dd."}},
        {"Aaaaaaaaaa, bb.", 5, {"Aaaaaaaaaa,", "bb."}},  // a clause too long for a piece stays whole
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        EXPECT_EQ(TextsOf(assetgen::CaptionPieces(c.story, c.most)), c.pieces);
    }
}

// The story's pieces hold all its words in order, each piece short enough,
// and each ends where its words end in the text (what is spoken before it).
TEST(StoryCaptionPieces, TheStorysPiecesHoldAllItsWords)
{
    const std::string story = assetgen::kStoryText;
    const std::vector<assetgen::CaptionPiece> pieces = assetgen::CaptionPieces(story, assetgen::kCaptionMostChars);
    ASSERT_GE(pieces.size(), 10u);
    std::string joined;
    for (const assetgen::CaptionPiece& piece : pieces) {
        SCOPED_TRACE(piece.text);
        EXPECT_LE(piece.text.size(), assetgen::kCaptionMostChars);
        ASSERT_GE(piece.end, piece.text.size());
        EXPECT_EQ(story.substr(piece.end - piece.text.size(), piece.text.size()), piece.text);
        joined += " " + piece.text;
    }
    EXPECT_EQ(Words(joined), Words(story));
}

TEST(StoryCaptionPieces, ASoundStartsAtItsFirstSampleThatIsNotZero)
{
    const assetgen::Samples samples = {0, 0, 0.5f, -0.25f, 0, 0, 0.125f, 0, 0};
    EXPECT_EQ(assetgen::FirstSoundFrom(samples, 0), 2u);
    EXPECT_EQ(assetgen::FirstSoundFrom(samples, 4), 6u);
    EXPECT_EQ(assetgen::FirstSoundFrom(samples, 7), samples.size());
    EXPECT_EQ(assetgen::EndOfSound(samples), 7u);
    EXPECT_EQ(assetgen::EndOfSound(assetgen::Samples(4, 0.0f)), 0u);
}

// Each caption starts within 0.1 s of its first word: the tenth of a second
// before its start is quiet, and the sound comes within the tenth after.
// The largest gap is told.
TEST(GeneratedStoryCaptions, EachStartsWhereTheVoiceStartsAgainAfterAQuiet)
{
    const auto captions = ReadCaptionsFile(GeneratedPath("sounds/StoryCaptions.txt").c_str());
    ASSERT_TRUE(captions.has_value()) << "the game refuses the captions file";
    ASSERT_GE(captions->size(), 10u);
    const WavSound story = LoadGeneratedSound("sounds/Story.wav");
    const std::size_t rate = story.format.sampleRate;
    const std::size_t tenth = rate / 10;
    // The first sound: 4 steps of 128 from the midpoint, some 3 per cent of full scale.
    const auto sounds = [&story](std::size_t at) { return std::abs(int{story.data[at]} - 128) >= 4; };
    std::size_t largestGap = 0;
    for (const Caption& caption : *captions) {
        SCOPED_TRACE(caption.text);
        const std::size_t start = caption.startFrame;
        ASSERT_GE(start, tenth);
        ASSERT_LT(start, story.data.size());
        for (std::size_t at = start - tenth; at < start; ++at)
            ASSERT_FALSE(sounds(at)) << "sound " << (start - at) << " frames before the caption";
        std::size_t first = start;
        while (first < story.data.size() && !sounds(first))
            ++first;
        EXPECT_LE(first - start, tenth) << "the first word comes too late after the caption";
        largestGap = std::max(largestGap, first - start);
    }
    std::printf("largest gap between a caption's start and its first sound: %.1f ms\n",
                1000.0 * static_cast<double>(largestGap) / static_cast<double>(rate));
}

}  // namespace
