// SPDX-License-Identifier: GPL-2.0-or-later
// The desktop icon the build draws, read back with libpng's own reader and
// looked at as a desktop shows it.

#include "tests/tools/generated_files.h"
#include "tools/asset_generator/icon.h"

#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

namespace {

struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // top row first
    const std::uint8_t* At(int x, int y) const { return &rgba[static_cast<std::size_t>((y * width + x) * 4)]; }
};

RgbaPicture ReadPng(const std::string& path)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    RgbaPicture picture;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        ADD_FAILURE() << path << ": " << image.message;
        return picture;
    }
    image.format = PNG_FORMAT_RGBA;
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) {
        ADD_FAILURE() << path << ": " << image.message;
        return picture;
    }
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    return picture;
}

bool Blue(const std::uint8_t* p)
{
    return p[2] > 150 && p[2] > p[0] + 60 && p[3] == 255;
}
bool Grey(const std::uint8_t* p)
{
    return p[0] > 100 && p[0] < 200 && std::abs(p[0] - p[2]) < 30 && std::abs(p[1] - p[2]) < 30;
}
bool Green(const std::uint8_t* p)
{
    return p[1] > p[0] + 40 && p[1] > p[2] + 40;
}
bool Dark(const std::uint8_t* p)
{
    return p[0] < 60 && p[1] < 60 && p[2] < 60 && p[3] == 255;
}

TEST(GeneratedIcon, IsASquareRgbaPngAtEverySize)
{
    for (const int size : assetgen::kIconSizes) {
        const std::string path = GeneratedPath("icons/" + std::to_string(size) + ".png");
        SCOPED_TRACE(path);
        const RgbaPicture icon = ReadPng(path);
        EXPECT_EQ(icon.width, size);
        EXPECT_EQ(icon.height, size);
    }
}

// What makes it read at the smallest size: a tile with transparent corners,
// sky above, the stone wall, grass below, and a dark ball in the sky, each
// several whole pixels.
TEST(GeneratedIcon, ShowsSkyWallGrassAndTheBallAtEverySize)
{
    for (const int size : assetgen::kIconSizes) {
        SCOPED_TRACE(size);
        const RgbaPicture icon = ReadPng(GeneratedPath("icons/" + std::to_string(size) + ".png"));
        ASSERT_EQ(icon.width, size);
        const auto at = [&](float x, float y) {
            return icon.At(static_cast<int>(x * static_cast<float>(size)), static_cast<int>(y * static_cast<float>(size)));
        };
        EXPECT_LT(icon.At(0, 0)[3], 32);  // the rounded corners, nearly clear even at 16 pixels
        EXPECT_LT(icon.At(size - 1, size - 1)[3], 32);
        EXPECT_TRUE(Blue(at(0.2f, 0.15f)));
        EXPECT_TRUE(Grey(at(0.5f, 0.8f)));
        EXPECT_TRUE(Green(at(0.5f, 0.95f)));
        int dark = 0;
        for (int y = 0; y < size / 2; ++y)
            for (int x = size / 2; x < size; ++x)
                dark += Dark(icon.At(x, y)) ? 1 : 0;
        // The ball covers about a tenth of a 16-pixel icon's sky quarter at least.
        EXPECT_GE(dark * 64, size * size) << dark << " dark pixels";
    }
}

}  // namespace
