// SPDX-License-Identifier: GPL-2.0-or-later
#include "assets/wav_reader.h"

#include <gtest/gtest.h>

#include "tests/assets/test_files.h"

namespace {
// Builds WAV files in memory and checks what the reader makes of them. Plain assembles a minimal
// file around these five bytes, and the tests vary its format, chunk order and size fields.
// ParseWav returns the number of sound bytes and fills the WavSound; on a refusal it returns 0,
// empties the data and can hand back a reason. ReadWavFile does the same from a path and prints
// the reason after the file's name. The odd byte count is useful: it makes the data chunk need a
// pad byte.
const std::vector<std::uint8_t> Samples = {128, 200, 56, 128, 129};

// With a 16-byte format chunk the file has 50 bytes: 12 of RIFF header, 24 of format chunk, then 8
// of data header, the 5 samples and a pad byte. Tests that patch bytes by offset depend on this
// layout.
std::vector<std::uint8_t> Plain(const std::vector<std::uint8_t> &fmt = WavFmt(1, 1, 22050, 8))
{
    ByteWriter inner;
    RiffChunk(inner, "fmt ", fmt);
    RiffChunk(inner, "data", Samples);
    return RiffForm(inner.bytes);
}

std::uint32_t Parse(const std::vector<std::uint8_t> &bytes, WavSound &sound)
{
    return ParseWav(bytes.data(), bytes.size(), sound);
}
}  // namespace

TEST(ParseWav, ReadsThePcmFormatAndTheDataChunk)
{
    struct Case {
        const char *what;
        std::vector<std::uint8_t> bytes;
        WavFormat format;
    };
    ByteWriter listFirst;  // a LIST chunk of odd size (with its pad byte) before "fmt "
    RiffChunk(listFirst, "LIST", {'I', 'N', 'F', 'O', 'x'});
    RiffChunk(listFirst, "fmt ", WavFmt(1, 1, 22050, 8));
    RiffChunk(listFirst, "fact", {1, 0, 0, 0});
    RiffChunk(listFirst, "data", Samples);
    RiffChunk(listFirst, "data", {1, 2, 3});  // only the first "data" counts

    ByteWriter junkBeforeRiff;  // top-level chunks before the RIFF form are skipped
    RiffChunk(junkBeforeRiff, "JUNK", {1, 2, 3});
    junkBeforeRiff.Raw(Plain());

    auto extendedFmt = WavFmt(1, 1, 22050, 8);
    extendedFmt.insert(extendedFmt.end(), {0, 0});  // an 18-byte WAVEFORMATEX with cbSize 0
    // Overwrites the RIFF size, bytes 4 to 7, low byte first. 0xF0 claims 240 bytes in a file of
    // 50.
    auto riffSize = [](std::uint32_t size) {
        auto bytes = Plain();
        for (std::size_t i = 0; i < 4; ++i)
            bytes[4 + i] = static_cast<std::uint8_t>(size >> (8 * i));
        return bytes;
    };

    // The expected formats list channels, bits per sample and rate. A RIFF size of 36 is 4 for the
    // form type, 24 for the format chunk and 8 for the data header, so it counts no samples; the
    // reader must still find all five.
    const Case cases[] = {
        {"8-bit mono 22050", Plain(), {1, 8, 22050}},
        {"16-bit stereo 44100", Plain(WavFmt(1, 2, 44100, 16)), {2, 16, 44100}},
        {"8-bit stereo 11025", Plain(WavFmt(1, 2, 11025, 8)), {2, 8, 11025}},
        {"LIST chunk first", RiffForm(listFirst.bytes), {1, 8, 22050}},
        {"another chunk before the RIFF form", junkBeforeRiff.bytes, {1, 8, 22050}},
        {"18-byte format chunk", [&] { ByteWriter w; RiffChunk(w, "fmt ", extendedFmt); RiffChunk(w, "data", Samples); return RiffForm(w.bytes); }(), {1, 8, 22050}},
        {"RIFF size past the end of the file", riffSize(0xF0), {1, 8, 22050}},
        // Writers that never update the RIFF size leave it 0, or 36 for the
        // headers of a form with one format and one data chunk.
        {"RIFF size 0", riffSize(0), {1, 8, 22050}},
        {"RIFF size 36", riffSize(36), {1, 8, 22050}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        WavSound sound;
        // The whole chunk is expected even for 16-bit stereo, where 5 bytes are not a multiple of
        // the 4-byte frame: the reader does not round down.
        EXPECT_EQ(Parse(c.bytes, sound), Samples.size());
        EXPECT_EQ(sound.data, Samples);
        EXPECT_EQ(sound.format.channels, c.format.channels);
        EXPECT_EQ(sound.format.bitsPerSample, c.format.bitsPerSample);
        EXPECT_EQ(sound.format.sampleRate, c.format.sampleRate);
    }
}

TEST(ParseWav, RefusesWhatIsNoPlayablePcmSoundAndKeepsNoData)
{
    struct Case {
        const char *what;
        std::vector<std::uint8_t> bytes;
        const char *reason;  // the player's line on standard error, after the name
    };
    const char *NotPlayed = "only 8- or 16-bit PCM WAV with one or two channels is played; convert it with "
                            "sox IN -e signed-integer -b 16 OUT.wav";
    // Builds a WAVE form from any number of chunks. The comma fold runs left to right, so the
    // chunks land in the file in argument order, which the cases on missing or misplaced chunks
    // rely on.
    auto with = [](auto... chunks) {
        ByteWriter w;
        (RiffChunk(w, chunks.first, chunks.second), ...);
        return RiffForm(w.bytes);
    };
    using Part = std::pair<const char *, std::vector<std::uint8_t>>;
    const auto fmt = WavFmt(1, 1, 22050, 8);

    // The header still declares 5 bytes of sound, but only 4 are left.
    auto truncatedData = Plain();
    truncatedData.resize(truncatedData.size() - 2);  // the pad byte and the last sample
    auto hugeData = Plain();
    // Counts back from the end over the pad byte, the samples and the size field itself: 50 - 1 -
    // 5 - 4 = 40.
    const std::size_t dataSizeField = hugeData.size() - 1 - Samples.size() - 4;
    // Stores 0xFFFFFFF0 low byte first. Added in 32 bits to the data's offset of 44 it would wrap
    // to 28, which looks like a position inside the file, so the reader has to compare sizes
    // without such a sum.
    for (std::size_t i = 0; i < 4; ++i)
        hugeData[dataSizeField + i] = i == 0 ? 0xF0 : 0xFF;

    // The reason tells apart cases that look alike. A data chunk with no format chunk anywhere is
    // reported as a missing format, while the same data placed before a valid format chunk is
    // reported as no sound, because only data after the format counts.
    const Case cases[] = {
        {"empty", {}, "not a WAV file; convert it with sox IN -e signed-integer -b 16 OUT.wav"},
        {"a RIFF header alone", ByteWriter().Text("RIFF").bytes, "not a WAV file; convert it with sox IN -e signed-integer -b 16 OUT.wav"},
        {"not a RIFF file", ByteWriter().Text("RIFX").U32(4).Text("WAVE").bytes, "not a WAV file; convert it with sox IN -e signed-integer -b 16 OUT.wav"},
        {"a RIFF form of another type", RiffForm(with(Part{"fmt ", fmt}, Part{"data", Samples}), "AVI "), "not a WAV file; convert it with sox IN -e signed-integer -b 16 OUT.wav"},
        {"format tag 3 (floating point)", Plain(WavFmt(3, 1, 22050, 32)), NotPlayed},
        {"format tag 0xFFFE (extensible)", Plain(WavFmt(0xFFFE, 1, 22050, 16)), NotPlayed},
        {"24-bit PCM", Plain(WavFmt(1, 1, 22050, 24)), NotPlayed},
        {"six channels", Plain(WavFmt(1, 6, 22050, 16)), NotPlayed},
        {"rate 0", Plain(WavFmt(1, 1, 0, 8)), NotPlayed},
        {"no format chunk", with(Part{"data", Samples}), "the file has no whole format chunk; save it again as a PCM WAV"},
        {"format chunk of 14 bytes", with(Part{"fmt ", std::vector<std::uint8_t>(fmt.begin(), fmt.begin() + 14)}, Part{"data", Samples}), "the file has no whole format chunk; save it again as a PCM WAV"},
        {"no data chunk", with(Part{"fmt ", fmt}, Part{"LIST", {1, 2}}), "the file holds no sound; save it again as a PCM WAV"},
        {"data only before the format chunk", with(Part{"data", Samples}, Part{"fmt ", fmt}), "the file holds no sound; save it again as a PCM WAV"},
        {"empty data chunk", with(Part{"fmt ", fmt}, Part{"data", {}}), "the file holds no sound; save it again as a PCM WAV"},
        {"data cut short", truncatedData, "the file holds less sound than its header declares; save it again"},
        {"data size near 4 GiB over five bytes", hugeData, "the file holds less sound than its header declares; save it again"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        WavSound sound;
        sound.data = {1, 2, 3};  // a block from before: released whatever happens
        // Starts null so that the check below proves the refusal set it.
        const char *why = nullptr;
        EXPECT_EQ(ParseWav(c.bytes.data(), c.bytes.size(), sound, &why), 0u);
        EXPECT_TRUE(sound.data.empty());
        ASSERT_NE(why, nullptr);
        EXPECT_STREQ(why, c.reason);
    }
}

TEST(ReadWavFile, ReadsAFileAndGivesNothingForAMissingOne)
{
    TempDir dir;
    const std::string path = dir.Write("tiny.wav", Plain(WavFmt(1, 2, 8000, 16)));
    WavSound sound;
    // Old data, to show that a missing file empties the record although it prints nothing.
    sound.data = {7};
    testing::internal::CaptureStderr();
    EXPECT_EQ(ReadWavFile((dir.Path() + "/missing.wav").c_str(), sound), 0u);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "a missing sound is a silent slot";
    EXPECT_TRUE(sound.data.empty());
    EXPECT_EQ(ReadWavFile(path.c_str(), sound), Samples.size());
    EXPECT_EQ(sound.data, Samples);
    EXPECT_EQ(sound.format.sampleRate, 8000u);
}

TEST(ReadWavFile, ARefusedFileGetsItsLineOnStandardError)
{
    TempDir dir;
    const std::string path = dir.Write("float.wav", Plain(WavFmt(3, 1, 22050, 32)));
    WavSound sound;
    testing::internal::CaptureStderr();
    EXPECT_EQ(ReadWavFile(path.c_str(), sound), 0u);
    // The line is the path as given, a colon and a space, then the same reason that ParseWav hands
    // back.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              path + ": only 8- or 16-bit PCM WAV with one or two channels is played; convert it with "
                     "sox IN -e signed-integer -b 16 OUT.wav\n");
}
