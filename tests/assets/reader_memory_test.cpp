// SPDX-License-Identifier: GPL-2.0-or-later
// What the file readers and the bitmap scaler hold, and what they do when
// memory runs out. Its own program: operator new is replaced here.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "assets/bmp_image.h"
#include "assets/bmp_scaling.h"
#include "assets/tga_reader.h"
#include "assets/wav_reader.h"
#include "common/data_files.h"
#include "demo/demo_file.h"
#include "tests/demo/demo_files.h"
#include "tests/assets/test_files.h"
#include "tests/support/allocation_watch.h"

namespace {
BmpImage Gradient(int width, int height)
{
    BmpImage image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = static_cast<std::uint8_t>(i * 7);
    return image;
}
}  // namespace

TEST(ScaleToPowersOfTwo, HoldsAtMostTwiceThePicturesSize)
{
    // Up, down, and one side each way; the scaled copy alone is up to 16/9
    // of the picture.
    const std::pair<int, int> sizes[] = {{384, 384}, {600, 600}, {300, 1000}, {1000, 96}};
    for (const auto &[width, height] : sizes) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const BmpImage image = Gradient(width, height);
        std::size_t peak = 0;
        {
            AllocationWatch watch;
            ASSERT_TRUE(ScaleToPowersOfTwo(image).has_value());
            peak = watch.Peak();
        }
        EXPECT_LE(peak, 2 * image.pixels.size());
    }
}

TEST(ScaleToPowersOfTwo, GivesNoneWhenTheScaledCopyCannotBeHad)
{
    const BmpImage image = Gradient(100, 100);
    std::optional<BmpImage> scaled;
    {
        AllocationWatch watch(image.pixels.size() / 2);
        scaled = ScaleToPowersOfTwo(image);
    }
    EXPECT_FALSE(scaled.has_value());
}

TEST(LoadBmpImage, AnAllocationThatFailsAnywhereIsOutOfMemory)
{
    // A bare info header over 64 x 64 x 24 bits: the file is read, framed
    // with a file header, then decoded into a block of its size; the budgets
    // fail each in turn.
    TempDir dir;
    const auto bytes = [] {
        ByteWriter w;
        w.Raw(BmpInfoHeader(64, 64, 24)).Fill(64 * 64 * 3, 90);
        return w.bytes;
    }();
    const std::string path = dir.Write("bare.bmp", bytes);
    for (const std::size_t budget : {bytes.size() / 2, bytes.size() * 3 / 2, bytes.size() * 5 / 2}) {
        SCOPED_TRACE(budget);
        BmpLoad load;
        {
            AllocationWatch watch(budget);
            load = LoadBmpImage(path.c_str());
        }
        EXPECT_FALSE(load.image.has_value());
        EXPECT_EQ(load.boxText, "Out of memory.");
        EXPECT_STREQ(load.reason, "not enough memory to read it");
    }
    EXPECT_TRUE(LoadBmpImage(path.c_str()).image.has_value()) << "with memory it loads";
}

TEST(ReadFiles, TgaAndWavFilesThatCannotBeHeldInMemoryAreRefused)
{
    TempDir dir;
    const auto tga = TgaFile(32, 32, 24, std::vector<std::uint8_t>(32 * 32 * 3, 5));
    const std::string tgaPath = dir.Write("big.tga", tga);
    ByteWriter inner;
    RiffChunk(inner, "fmt ", WavFmt(1, 1, 22050, 8));
    RiffChunk(inner, "data", std::vector<std::uint8_t>(4000, 128));
    const auto wav = RiffForm(inner.bytes);
    const std::string wavPath = dir.Write("big.wav", wav);

    Texture texture;
    WavSound sound;
    sound.data = {1, 2, 3};
    bool tgaRead = true;
    std::uint32_t wavBytes = 1;
    {
        AllocationWatch watch(tga.size() / 2);
        tgaRead = ReadTgaFile(texture, tgaPath.c_str());
        wavBytes = ReadWavFile(wavPath.c_str(), sound);
    }
    EXPECT_FALSE(tgaRead);
    EXPECT_EQ(texture.width, 0u) << "the record is left alone";
    EXPECT_EQ(wavBytes, 0u);
    EXPECT_TRUE(sound.data.empty());
}

// What reading one art or sound file of each kind may hold at its peak: the
// bytes its kind can use, with room for the parsed copy.
struct ReaderCase {
    const char *name;
    std::size_t peakBound;
    bool (*read)(const char *name);
};
const ReaderCase Readers[] = {
    {"art/x.tga", 2 * MaxTgaFileBytes,
     [](const char *name) {
         Texture texture;
         return ReadTgaFile(texture, name);
     }},
    {"sounds/x.wav", 2 * MaxWavFileBytes,
     [](const char *name) {
         WavSound sound;
         return ReadWavFile(name, sound) != 0;
     }},
};

TEST(ReadFiles, ADataNameLinkedToAnEndlessDeviceIsNotReadAtAll)
{
    // The budget stands in for the memory a machine has: without a bound
    // the read would grow until it ran out.
    constexpr std::size_t Budget = std::size_t{64} << 20;
    TempDir dir;
    WorkingDirectory inside(dir.Path());
    for (const ReaderCase &reader : Readers) {
        SCOPED_TRACE(reader.name);
        std::filesystem::create_directories(std::filesystem::path(reader.name).parent_path());
        std::filesystem::create_symlink("/dev/zero", reader.name);
        bool read = true;
        std::size_t peak = 0;
        {
            AllocationWatch watch(Budget);
            read = reader.read(reader.name);
            peak = watch.Peak();
        }
        EXPECT_FALSE(read);
        EXPECT_LT(peak, std::size_t{1} << 20);
    }
}

TEST(ReadFiles, NoMoreOfAHugeFileIsHeldThanItsKindCanUse)
{
    TempDir dir;
    WorkingDirectory inside(dir.Path());
    for (const ReaderCase &reader : Readers) {
        SCOPED_TRACE(reader.name);
        // Sparse: twice the bound on disk costs nothing, but reading it all would hold it.
        dir.Write(reader.name, {'R', 'I', 'F', 'F'});
        ASSERT_EQ(truncate(reader.name, static_cast<off_t>(2 * reader.peakBound)), 0);
        std::size_t peak = 0;
        bool read = true;
        {
            AllocationWatch watch;
            read = reader.read(reader.name);
            peak = watch.Peak();
        }
        EXPECT_FALSE(read);
        EXPECT_LE(peak, reader.peakBound);
    }
}

namespace {
// A file that starts as a demo and is `size` bytes long, mostly a hole that
// takes no room on the disk.
std::string SparseDemo(const TempDir &folder, const std::string &name, off_t size)
{
    const std::string path = folder.Write(name, SmallDemo());
    EXPECT_EQ(truncate(path.c_str(), size), 0);
    return path;
}
}  // namespace

// With too little memory for a demo's bytes the reader refuses it in a
// sentence; it used to end in std::bad_alloc and an abort (exit 134 under
// `ulimit -v 150000`). A file over the limit is refused before any of it is
// read, so memory never counts.
TEST(ReadPlayableDemo, RefusesAFileThereIsNoMemoryFor)
{
    TempDir folder;
    struct Case {
        std::string path;
        std::string problem;
    };
    const Case cases[] = {
        {SparseDemo(folder, "big.demo", 200 << 20), "cannot be read: there is not enough memory for its 209715200 bytes"},
        {SparseDemo(folder, "large.demo", off_t{DemoMaxFileSize} + 1),
         "is too large for a demo (more than 268435456 bytes)"},
    };
    for (const Case &c : cases) {
        std::string problem;
        bool read = true;
        {
            AllocationWatch watch(150u << 20);
            read = ReadPlayableDemo(c.path, problem).has_value();
        }
        EXPECT_FALSE(read) << c.path;
        EXPECT_EQ(problem, c.problem);
    }
}
