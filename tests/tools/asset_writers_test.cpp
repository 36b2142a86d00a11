// SPDX-License-Identifier: GPL-2.0-or-later
// The generator's file writers, checked on tiny pictures and sounds whose
// every byte is known, read back through the game's own loaders.

#include "assets/tga_reader.h"
#include "tests/assets/test_files.h"
#include "tests/tools/generated_files.h"
#include "tools/asset_generator/image_writers.h"
#include "tools/asset_generator/pcm.h"
#include "tools/asset_generator/speech.h"

#include <gtest/gtest.h>

using namespace assetgen;

namespace {

// Two columns, two rows: top row red then green, bottom row blue then white;
// alpha differs per pixel so its place shows too.
Image Checker()
{
    Image image(2, 2);
    image.At(0, 0) = {1, 0, 0, 0.2f};
    image.At(1, 0) = {0, 1, 0, 0.4f};
    image.At(0, 1) = {0, 0, 1, 0.6f};
    image.At(1, 1) = {1, 1, 1, 1.0f};
    return image;
}

// Checker's left column as bytes, top then bottom: alpha 0.2 * 255 = 51 and 0.6 * 255 = 153.
constexpr Rgba kRed{255, 0, 0, 51};
constexpr Rgba kBlue{0, 0, 255, 153};

TEST(EncodeTga, StoresTheChosenRowFirstAndSaysSoInTheDescriptor)
{
    struct Case {
        int bits;
        FirstRow firstRow;
        std::uint8_t descriptor;
        Rgba firstPixel;
    };
    // In the descriptor 0x20 marks the top row as first and 0x08 states eight alpha bits, so 0x28
    // is both. The 24-bit cases expect alpha 255 because TexelsOf fills it in where the file has
    // none.
    const Case cases[] = {
        {32, FirstRow::PictureBottom, 0x08, kBlue},
        {32, FirstRow::PictureTop, 0x28, kRed},
        {24, FirstRow::PictureBottom, 0x00, {0, 0, 255, 255}},
        {24, FirstRow::PictureTop, 0x20, {255, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        const Bytes bytes = EncodeTga(Checker(), c.bits, c.firstRow);
        // An 18-byte header and four pixels: 34 bytes at 32 bits, 30 at 24.
        EXPECT_EQ(bytes.size(), 18u + 4u * static_cast<unsigned>(c.bits / 8));
        EXPECT_EQ(bytes[17], c.descriptor);  // the last header byte; the reader does not keep it
        Texture texture;
        ASSERT_TRUE(ReadTga(texture, bytes.data(), bytes.size()));
        EXPECT_EQ(texture.width, 2u);
        EXPECT_EQ(texture.height, 2u);
        EXPECT_EQ(texture.bitsPerPixel, static_cast<std::uint32_t>(c.bits));
        EXPECT_EQ(TexelsOf(texture).At(0, 0), c.firstPixel);
    }
}

TEST(EncodeBmp24, PadsRowsToFourBytesAndStoresTheChosenRowFirst)
{
    Image wide(3, 2);  // 9 bytes of pixels per row, padded to 12
    // Red marks the top left and blue the bottom right, so rows or columns stored in the wrong
    // order show up.
    wide.At(0, 0) = {1, 0, 0, 1};
    wide.At(2, 1) = {0, 0, 1, 1};
    const Bytes bottomFirst = EncodeBmp24(wide, FirstRow::PictureBottom);
    EXPECT_EQ(bottomFirst.size(), 54u + 2u * 12u);
    EXPECT_EQ(bottomFirst[2] | bottomFirst[3] << 8, 54 + 24);  // size field, low bytes
    const TempDir dir;
    const std::optional<BmpImage> bottomRows = LoadBmpReportingFailures(dir.Write("bottom.bmp", bottomFirst));
    ASSERT_TRUE(bottomRows);
    ASSERT_EQ(bottomRows->width, 3);
    ASSERT_EQ(bottomRows->height, 2);
    EXPECT_EQ(TexelsOf(*bottomRows).At(2, 0), (Rgba{0, 0, 255, 255}));  // the picture's bottom row comes first
    EXPECT_EQ(TexelsOf(*bottomRows).At(0, 1), (Rgba{255, 0, 0, 255}));

    // The same picture stored the other way round: red is now in row 0 and blue in row 1, each
    // still in its own column.
    const std::optional<BmpImage> topRows =
        LoadBmpReportingFailures(dir.Write("top.bmp", EncodeBmp24(wide, FirstRow::PictureTop)));
    ASSERT_TRUE(topRows);
    EXPECT_EQ(TexelsOf(*topRows).At(0, 0), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(TexelsOf(*topRows).At(2, 1), (Rgba{0, 0, 255, 255}));
}

// An odd and an even count, since only the odd one needs a pad byte: 3 samples make 44 + 3 + 1 =
// 48 bytes, 4 also make 48. The loader must still report 3, without the pad.
TEST(EncodeWav8, WritesAPcmHeaderAndPadsOddData)
{
    for (std::size_t count : {std::size_t{3}, std::size_t{4}}) {
        SCOPED_TRACE(count);
        const std::vector<std::uint8_t> samples(count, 200);
        const Bytes bytes = EncodeWav8(samples);
        EXPECT_EQ(bytes.size(), 44u + count + count % 2);
        // The RIFF size leaves out the tag and the size field itself, 8 bytes in all.
        EXPECT_EQ(RiffFormSize(bytes) + 8u, bytes.size());
        EXPECT_EQ(WavFirstChunk(bytes), Pcm8Mono22050FormatChunk());
        WavSound sound;
        EXPECT_EQ(ParseWav(bytes.data(), bytes.size(), sound), count);
        EXPECT_EQ(sound.data, samples);
    }
}

TEST(ToUnsigned8, CentresOn128AndClampsBeyondFullScale)
{
    // The expected values follow 128 + 127 * input: 0.5 gives 191.5, rounded to 192, and -1 gives
    // 1. Only input beyond full scale reaches 0, as -3 does.
    const std::vector<std::pair<float, std::uint8_t>> cases = {
        {0.0f, 128}, {1.0f, 255}, {-1.0f, 1}, {0.5f, 192}, {3.0f, 255}, {-3.0f, 0}};
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(ToUnsigned8({input})[0], expected) << input;
}

TEST(Levels, NormalisingSetsThePeakAndFadesReachSilenceAtTheEnds)
{
    Samples samples(1000, 0.25f);
    // The largest magnitude is negative here, so a peak search that ignored sign would miss it.
    // The gain is 0.8 / 0.5 = 1.6, which takes 0.25 to 0.4.
    samples[500] = -0.5f;
    NormalisePeak(samples, 0.8f);
    EXPECT_FLOAT_EQ(samples[500], -0.8f);
    EXPECT_FLOAT_EQ(samples[10], 0.4f);
    // The fades come after the level checks, so those see the gain alone.
    FadeIn(samples, 0.002);
    FadeOut(samples, 0.002);
    EXPECT_FLOAT_EQ(samples.front(), 0.0f);
    EXPECT_FLOAT_EQ(samples.back(), 0.0f);
    EXPECT_FLOAT_EQ(samples[200], 0.4f) << "the middle is untouched";

    // Silence has no peak to scale by, and must come back as zeros, not as the result of a
    // division by zero.
    Samples silence(10, 0.0f);
    NormalisePeak(silence, 0.8f);
    EXPECT_EQ(silence, Samples(10, 0.0f));
}

// Builds a WAV with a header of the caller's choosing. claimedDataBytes is written as given, apart
// from the real sample count, so a test can state a length the file does not have.
Bytes Wav16(unsigned channels, unsigned rate, unsigned bits, std::uint32_t claimedDataBytes,
            const std::vector<std::int16_t>& samples)
{
    Bytes out;
    PutTag(out, "RIFF");
    PutU32(out, 0xffffffffu);  // as a streaming writer leaves it
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);
    PutU16(out, channels);
    PutU32(out, rate);
    // Bytes per second: 22050 * 1 * 16 / 8 = 44100 for the accepted layout.
    PutU32(out, rate * channels * bits / 8);
    PutU16(out, channels * bits / 8);
    PutU16(out, bits);
    PutTag(out, "data");
    PutU32(out, claimedDataBytes);
    for (std::int16_t s : samples)
        PutU16(out, static_cast<std::uint16_t>(s));
    return out;
}

TEST(DecodeWav16Mono, ReadsSpeechAndRefusesOtherLayouts)
{
    Samples samples;
    std::string error;
    // Six bytes are three samples, each divided by 32768: 16384 becomes 0.5 and -32768 becomes -1.
    ASSERT_TRUE(DecodeWav16Mono(Wav16(1, 22050, 16, 6, {0, 16384, -32768}), samples, error)) << error;
    EXPECT_EQ(samples, (Samples{0.0f, 0.5f, -1.0f}));

    ASSERT_TRUE(DecodeWav16Mono(Wav16(1, 22050, 16, 0xffffffffu, {100, 200}), samples, error)) << error;
    EXPECT_EQ(samples.size(), 2u) << "a data size beyond the file is cut to what is there";

    struct Bad {
        unsigned channels;
        unsigned rate;
        unsigned bits;
    };
    // Each case differs from the accepted mono, 22050, 16-bit layout in one field, so each check
    // is tried by itself.
    for (const Bad& bad : {Bad{2, 22050, 16}, Bad{1, 44100, 16}, Bad{1, 22050, 8}}) {
        // Emptied so that the message tested below comes from this call.
        error.clear();
        EXPECT_FALSE(DecodeWav16Mono(Wav16(bad.channels, bad.rate, bad.bits, 4, {1, 2}), samples, error));
        EXPECT_FALSE(error.empty());
    }
    // Ends right after the first tag, before any size or format could be read.
    EXPECT_FALSE(DecodeWav16Mono(Bytes{'R', 'I', 'F', 'F'}, samples, error));
}

}  // namespace
