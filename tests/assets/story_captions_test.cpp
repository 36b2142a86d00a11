// SPDX-License-Identifier: GPL-2.0-or-later
#include "assets/story_captions.h"

#include "assets/sound_catalogue.h"
#include "tests/assets/test_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks captions from text to screen time: parsing bytes, reading a file, then finding the
// caption for a sound frame and for a moment on the sound timeline. The parsing and file tests
// build their own input, while the two lookup tests share this list, so changing a start here also
// changes the frames and milliseconds they expect. Starts are sound frames; at the 22050 Hz used
// below they fall at 0.5, 1 and 2 seconds.
const std::vector<Caption> ThreeCaptions = {{11025, "Long ago,"}, {22050, "in the valley,"}, {44100, "Be brave."}};

// `caption` shows `text`; a null text: there is none.
void ExpectCaption(const Caption *caption, const char *text)
{
    if (text == nullptr) {
        // The message after << is evaluated only when the check fails, and then the pointer is not
        // null, so reading its text is sound.
        EXPECT_EQ(caption, nullptr) << caption->text;
        return;
    }
    // An ASSERT leaves only this helper, before the null pointer would be read; the caller's loop
    // goes on to its next case.
    ASSERT_NE(caption, nullptr) << "none instead of " << text;
    EXPECT_EQ(caption->text, text);
}

TEST(StoryCaptions, AFileGivesItsCaptionsInOrderOrNoneAtAll)
{
    struct Case {
        const char *what;
        const char *bytes;
        // nullopt means the whole text is refused, even if its earlier lines were good; an empty
        // list means it was accepted and holds no captions.
        std::optional<std::vector<Caption>> captions;
    };
    // Starts must rise strictly, so 100 followed by 100 is refused just as 200 followed by 100 is.
    // 4294967296 is 2^32, one more than 32 bits can hold.
    const Case cases[] = {
        {"comments and empty lines skipped", "# frame, words\n\n11025 Long ago,\n22050 in the valley,\n",
         std::vector<Caption>{{11025, "Long ago,"}, {22050, "in the valley,"}}},
        {"a last line without its line break", "0 Be brave.", std::vector<Caption>{{0, "Be brave."}}},
        {"the words keep their spaces", "5 two  spaces ", std::vector<Caption>{{5, "two  spaces "}}},
        {"nothing but a comment", "# none\n", std::vector<Caption>{}},
        {"starts that do not rise", "100 one\n100 two\n", std::nullopt},
        {"starts that go back", "200 one\n100 two\n", std::nullopt},
        {"a start that is not a number", "1x0 one\n", std::nullopt},
        {"a signed start", "-5 one\n", std::nullopt},
        {"a start past 32 bits", "4294967296 one\n", std::nullopt},
        {"a start with no words", "100\n", std::nullopt},
        {"a start with only a space", "100 \n", std::nullopt},
        {"words before a start", " one\n", std::nullopt},
        {"a control character in the words", "100 one\ttwo\n", std::nullopt},
        {"a byte past ASCII", "100 caf\xc3\xa9\n", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto captions = ParseCaptions(c.bytes);
        ASSERT_EQ(captions.has_value(), c.captions.has_value());
        // The check above made both sides agree, so here a refusal was expected and there is
        // nothing to compare.
        if (!captions)
            continue;
        // Equal sizes must be certain before the loop indexes both lists.
        ASSERT_EQ(captions->size(), c.captions->size());
        for (std::size_t i = 0; i < captions->size(); ++i) {
            EXPECT_EQ((*captions)[i].startFrame, (*c.captions)[i].startFrame);
            EXPECT_EQ((*captions)[i].text, (*c.captions)[i].text);
        }
    }
}

// A file is read whole; a missing one gives none quietly, a refused one
// none with the line that says why.
TEST(StoryCaptions, AFileIsReadWholeOrRefusedSayingWhy)
{
    TempDir dir;
    const auto bytes = [](const std::string &text) { return std::vector<std::uint8_t>(text.begin(), text.end()); };
    const auto read = [](const std::string &path, std::string &said) {
        testing::internal::CaptureStderr();
        auto captions = ReadCaptionsFile(path.c_str());
        // The capture has to end before the next one begins, and `said` is overwritten, so it
        // speaks only for the latest read.
        said = testing::internal::GetCapturedStderr();
        return captions;
    };
    std::string said;
    const std::string path = dir.Write("captions.txt", bytes("# a comment\n7 Be brave.\n"));
    const auto captions = read(path, said);
    ASSERT_TRUE(captions.has_value());
    ASSERT_EQ(captions->size(), 1u);
    EXPECT_EQ((*captions)[0].text, "Be brave.");
    EXPECT_EQ(said, "");

    EXPECT_FALSE(read(dir.Path() + "/missing.txt", said).has_value());
    EXPECT_EQ(said, "");
    EXPECT_FALSE(read(dir.Path(), said).has_value()) << "a folder";
    // The same name is written again, so `path` still leads to it; 3 after 7 breaks the rising
    // order.
    dir.Write("captions.txt", bytes("7 Be brave.\n3 Too soon.\n"));
    EXPECT_FALSE(read(path, said).has_value());
    EXPECT_NE(said.find(path + ": each line must be"), std::string::npos) << said;
    // One byte over the limit, and all of it a single comment line, so the size alone is the
    // reason to refuse it.
    dir.Write("captions.txt", bytes(std::string(MostCaptionFileBytes + 1, '#')));
    EXPECT_FALSE(read(path, said).has_value());
    EXPECT_NE(said.find(path + ": captions files of more than 64 KiB"), std::string::npos) << said;
}

TEST(StoryCaptions, EachCaptionLastsFromItsStartUntilTheNext)
{
    struct Case {
        double frame;
        const char *text;  // null: none
    };
    // Frames may be fractional and are not rounded up: 22049.5 still belongs to the first caption.
    // The last caption has no end of its own, hence 1e9.
    const Case cases[] = {
        {0, nullptr},          {11024.9, nullptr},   {11025, "Long ago,"},  {22049.5, "Long ago,"},
        {22050, "in the valley,"}, {44099, "in the valley,"}, {44100, "Be brave."}, {1e9, "Be brave."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.frame);
        ExpectCaption(CaptionAtFrame(ThreeCaptions, c.frame), c.text);
    }
    EXPECT_EQ(CaptionAtFrame({}, 50000), nullptr);
}

// The caption follows the story's place on the sounds' timeline, as a
// playback puts it back after a jump, and goes with the sound.
TEST(StoryCaptions, TheCaptionShownIsTheOneTheStorysSoundIsAt)
{
    SoundTimeline timeline;
    timeline.SetLength(StorySlot, 22050 * 3, 22050);  // three seconds
    EXPECT_EQ(CaptionSpokenAt(ThreeCaptions, timeline, StorySlot, 5000), nullptr) << "never started";

    // Started before the game's clock was read: it starts at the first reading.
    timeline.Start(StorySlot, std::nullopt, false);
    timeline.FirstReading(1000);
    struct Case {
        std::uint32_t now;
        const char *text;
    };
    // Times are milliseconds, and the sound began at 1000. At 1500 it has played 500 ms, 500 *
    // 22050 / 1000 = frame 11025, the first start; at 1499 it is just short of it. At 4000 it
    // reaches frame 66150, its full length, so even the last caption goes.
    const Case cases[] = {
        {1000, nullptr}, {1499, nullptr}, {1500, "Long ago,"}, {2000, "in the valley,"},
        {3000, "Be brave."}, {3999, "Be brave."}, {4000, nullptr},  // the sound has ended
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.now);
        ExpectCaption(CaptionSpokenAt(ThreeCaptions, timeline, StorySlot, c.now), c.text);
    }

    // A timeline put back to a kept moment gives that moment's caption.
    const SoundTimeline kept = timeline;
    timeline.Stop(StorySlot);
    EXPECT_EQ(CaptionSpokenAt(ThreeCaptions, timeline, StorySlot, 2000), nullptr) << "stopped by a new game";
    timeline = kept;
    ExpectCaption(CaptionSpokenAt(ThreeCaptions, timeline, StorySlot, 2000), "in the valley,");
}

}  // namespace
