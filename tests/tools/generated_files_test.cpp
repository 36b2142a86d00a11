// SPDX-License-Identifier: GPL-2.0-or-later
// Every file the build generates, loaded through the game's own loaders (the
// TGA reader, the bitmap loader, the WAV reader, the captions reader), with
// the format and size the game expects of it.

#include "tests/tools/generated_files.h"

#include <gtest/gtest.h>

#include "assets/story_captions.h"
#include "assets/tga_reader.h"

namespace {

constexpr double kSampleRate = 22050.0;

bool PowerOfTwo(std::uint32_t n)
{
    return n > 0 && (n & (n - 1)) == 0;
}

// Power-of-two sides, as the texture upload keeps the size it is given.
void ExpectTextureSize(std::uint32_t width, std::uint32_t height)
{
    EXPECT_TRUE(PowerOfTwo(width)) << width;
    EXPECT_TRUE(PowerOfTwo(height)) << height;
    EXPECT_GE(width, 64u);
}

void ExpectTga(const GeneratedFile& file)
{
    Texture texture;
    ASSERT_TRUE(ReadTgaFile(texture, GeneratedPath(file.path).c_str()));
    EXPECT_EQ(texture.bitsPerPixel, static_cast<std::uint32_t>(file.bits));
    ExpectTextureSize(texture.width, texture.height);
}

// The loader takes any depth and both header kinds; the game's pictures are
// 24-bit with the 40-byte info header.
void ExpectBmp(const GeneratedFile& file)
{
    const std::optional<BmpImage> image = LoadBmpReportingFailures(GeneratedPath(file.path));
    ASSERT_TRUE(image);
    ExpectTextureSize(static_cast<std::uint32_t>(image->width), static_cast<std::uint32_t>(image->height));
    const FileBytes bytes = WholeFile(GeneratedPath(file.path));
    EXPECT_EQ(BmpInfoHeaderSize(bytes), 40u);
    EXPECT_EQ(BmpBitsPerPixel(bytes), static_cast<unsigned>(file.bits));
}

// The reader finds "fmt " anywhere and ignores the byte rate and block size;
// the files still put a plain 16-byte PCM format first and tell their own
// length, so any player takes them.
void ExpectWav(const GeneratedFile& file)
{
    WavSound sound;
    ASSERT_NE(ReadWavFile(GeneratedPath(file.path).c_str(), sound), 0u);
    EXPECT_EQ(sound.format.channels, 1u);
    EXPECT_EQ(sound.format.bitsPerSample, static_cast<unsigned>(file.bits));
    EXPECT_EQ(sound.format.sampleRate, 22050u);
    const double seconds = static_cast<double>(sound.data.size()) / kSampleRate;
    EXPECT_GE(seconds, file.shortest);
    EXPECT_LE(seconds, file.longest);

    const FileBytes bytes = WholeFile(GeneratedPath(file.path));
    EXPECT_EQ(WavFirstChunk(bytes), Pcm8Mono22050FormatChunk());
    EXPECT_EQ(RiffFormSize(bytes) + 8u, bytes.size());
}

TEST(GeneratedFiles, EachLoadsThroughTheGamesLoaderWithItsFormatAndSize)
{
    for (const GeneratedFile& file : kGeneratedFiles) {
        SCOPED_TRACE(file.path);
        const std::string path = file.path;
        if (EndsWith(path, ".tga"))
            ExpectTga(file);
        else if (EndsWith(path, ".bmp"))
            ExpectBmp(file);
        else if (EndsWith(path, ".txt"))
            EXPECT_TRUE(ReadCaptionsFile(GeneratedPath(path).c_str()).has_value()) << "refused as captions";
        else
            ExpectWav(file);
    }
}

}  // namespace
