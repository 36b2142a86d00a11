// SPDX-License-Identifier: GPL-2.0-or-later
#include "assets/bmp_image.h"
#include "assets/texture.h"
#include "assets/tga_reader.h"
#include "assets/wav_reader.h"
#include "common/data_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/assets/test_files.h"

namespace {

// The game's relative names read from an installed data folder, with the
// working folder searched first.
class DataLookupTest : public testing::Test {
protected:
    void SetUp() override
    {
        SetDataSearchFolders({"", installed.Path() + "/"});
    }
    // The search list is not part of the fixture and outlasts it, so the installed folder is taken
    // out again before its TempDir goes away.
    void TearDown() override { SetDataSearchFolders({""}); }

    TempDir working, installed;
    // Must stay declared after the folders: members are built in order, so working exists when its
    // path is read, and this one is destroyed before it.
    WorkingDirectory here{working.Path()};
};

TEST_F(DataLookupTest, EveryReaderFindsTheInstalledFileAndTheWorkingFolderWins)
{
    // Only the font is in both folders, with different pixels, so the bytes read show which copy
    // won. The bitmap and the sound exist only in the installed folder and prove the search goes
    // on past the first.
    installed.Write("art/font.tga", TgaFile(1, 1, 24, {1, 2, 3}));
    working.Write("art/font.tga", TgaFile(1, 1, 24, {7, 8, 9}));
    installed.Write("art/clouds.bmp", Bmp24File(1, 1, {10, 20, 30}));
    ByteWriter inner;
    RiffChunk(inner, "fmt ", WavFmt(1, 1, 22050, 8));
    RiffChunk(inner, "data", {128, 200});
    installed.Write("sounds/jump.wav", RiffForm(inner.bytes));

    Texture texture;
    ASSERT_TRUE(ReadTgaFile(texture, "art/font.tga"));
    EXPECT_EQ(texture.pixels, (std::vector<std::uint8_t>{9, 8, 7}));  // the player's own, red and blue swapped
    const auto image = LoadBmpImage("art/clouds.bmp").image;
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->pixels, (std::vector<std::uint8_t>{10, 20, 30}));
    WavSound sound;
    // The data chunk holds two bytes, which is the count expected back.
    EXPECT_EQ(ReadWavFile("sounds/jump.wav", sound), 2u);
}

TEST_F(DataLookupTest, AFolderAtAnArtNameIsSkippedForTheFileBehindIt)
{
    // Creates a folder, not a file, under the picture's own name in the place searched first.
    std::filesystem::create_directories(working.Path() + "/art/grass1.bmp");
    installed.Write("art/grass1.bmp", Bmp24File(1, 1, {10, 20, 30}));
    // Capture has to start before the load, and the whole text is compared, so one extra line on
    // standard error would fail the test.
    testing::internal::CaptureStderr();
    const BmpLoad load = LoadBmpImage("art/grass1.bmp");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "art/grass1.bmp: not a regular file; skipped\n");
    ASSERT_TRUE(load.image.has_value());
    EXPECT_EQ(load.image->pixels, (std::vector<std::uint8_t>{10, 20, 30}));
    EXPECT_EQ(load.boxText, "") << "no box: the file behind it is read";
}

}  // namespace
