// SPDX-License-Identifier: GPL-2.0-or-later
#include "assets/texture_set.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "assets/bmp_image.h"
#include "display/display_modes.h"
#include "tests/assets/test_files.h"
#include "tests/support/gl_test_window.h"
#include "world/font.h"

namespace {
// Runs the texture loaders on small image files in a real OpenGL context and reads the results
// back through GL. The fixture writes an art directory under a temporary directory and saves the
// global display mode. Each test then opens its own window, makes that directory the working
// directory and loads. The order matters: GL calls need the window's context, and the image names
// are relative paths. The loaders put their texture names in globals such as FontTexture and
// BmpTextureNames, which outlive a window and its context, so the tests check those names against
// the window that is open.
constexpr int ViewWidth = 640;
constexpr int ViewHeight = 480;

// Every font cell one green, so text drawn with the font is green and text
// drawn without it white.
const std::array<std::uint8_t, 3> FontGreen = {0, 200, 0};

// grass1.bmp: 3 x 2, bottom row red, top row blue; rows of 9 bytes.
const std::vector<std::uint8_t> Grass = {255, 0, 0, 255, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0, 255};

// 4 x 4 pixels whose 48 bytes run 0, 5, 10 up to 235. No value repeats, so a swapped channel, row
// or pixel shows up in a comparison.
std::vector<std::uint8_t> StoneWall()
{
    std::vector<std::uint8_t> rgb(4 * 4 * 3);
    for (std::size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = static_cast<std::uint8_t>(5 * i);
    return rgb;
}

// Asks about one mipmap level of whatever texture is bound, so bind the texture under test first.
GLint Level(GLint level, GLenum name)
{
    GLint value = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, name, &value);
    return value;
}

GLint Parameter(GLenum name)
{
    GLint value = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
    return value;
}

// Reads level 0 of the bound texture, bottom row first. The sizes must be those of level 0,
// because glGetTexImage writes the whole level whatever the vector holds. With the default pack
// alignment of 4, a row of 3 pixels would take 12 bytes instead of 9 and the rows would no longer
// be packed.
std::vector<std::uint8_t> Texels(int width, int height)
{
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(width * height * 3));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    return texels;
}

// The colour at the middle of a glyph printed at (x, y) in the 640 x 480 mode.
std::array<std::uint8_t, 3> GlyphColourAt(int x, int y)
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColor4d(1, 1, 1, 1);
    PrintText(x, y, 1, "+");
    std::array<std::uint8_t, 3> colour{};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Text positions count down from the top while glReadPixels counts up from the bottom, so the
    // row is flipped: y = 200 reads row 479 - 216 = 263.
    glReadPixels(x + 8, ViewHeight - 1 - (y + 16), 1, 1, GL_RGB, GL_UNSIGNED_BYTE, colour.data());
    return colour;
}

// The fixture opens no window itself, because one test needs two in turn. It writes no
// art/clouds.bmp either: the first test adds that file, and the one about missing bitmaps relies
// on its absence.
class LoadTextureSetTest : public testing::Test {
protected:
    void SetUp() override
    {
        // DisplayMode is a global shared with other tests; TearDown puts this copy back.
        savedMode = DisplayMode;
        DisplayMode.ResolutionIndex = 0;  // 640 x 480, the window's size
        const std::vector<std::uint8_t> fontCells = [] {
            std::vector<std::uint8_t> bgra;
            // TGA files store B,G,R,A, so the R,G,B of FontGreen goes in backwards.
            for (int i = 0; i < 16 * 16; ++i)
                bgra.insert(bgra.end(), {FontGreen[2], FontGreen[1], FontGreen[0], 255});
            return bgra;
        }();
        dir.Write("art/font.tga", TgaFile(16, 16, 32, fontCells));
        dir.Write("art/cannonball.tga", TgaFile(2, 2, 24, std::vector<std::uint8_t>(12, 90)));
        dir.Write("art/smoke.tga", TgaFile(2, 2, 32, std::vector<std::uint8_t>(16, 60)));
        dir.Write("art/grass1.bmp", Bmp24File(3, 2, Grass));
        dir.Write("art/StoneWall.bmp", Bmp24File(4, 4, StoneWall()));
    }
    void TearDown() override { DisplayMode = savedMode; }

    // As the game makes a context's textures: the set, then the glyph lists on its font.
    static std::vector<std::string> LoadAsTheGameDoes()
    {
        // The set has to come first: the glyph lists are built on the font's texture name, which
        // changes with every load.
        std::vector<std::string> boxes = LoadTextureSet();
        BuildGlyphLists(FontTexture.glName);
        return boxes;
    }

    DisplayModeState savedMode;
    // Each test gets a fresh directory. A WorkingDirectory local to a test body goes before this
    // member does, so the process has left the directory by the time it is removed.
    TempDir dir;
};
}  // namespace

TEST_F(LoadTextureSetTest, MakesTheFontWithItsGlyphListsAndEveryTexture)
{
    dir.Write("art/clouds.bmp", Bmp24File(2, 2, std::vector<std::uint8_t>(12, 128)));
    GlTestWindow window(ViewWidth, ViewHeight);
    ASSERT_TRUE(window.opened);
    {
        // The inner block restores the old working directory as soon as loading is done; the
        // checks below need only GL.
        WorkingDirectory inside(dir.Path());
        EXPECT_EQ(LoadAsTheGameDoes(), std::vector<std::string>{});
    }
    // A set drops duplicates, so six entries mean six different names. A single 0 would still
    // count as an entry, hence the separate check for it.
    const std::set<std::uint32_t> names = {FontTexture.glName, CannonballTexture.glName, SmokeTexture.glName,
                                           BmpTextureNames[0], BmpTextureNames[1], BmpTextureNames[2]};
    EXPECT_EQ(names.size(), 6u) << "six distinct textures";
    EXPECT_EQ(names.count(0), 0u);
    EXPECT_EQ(GlyphColourAt(30, 200), FontGreen) << "the glyph lists draw with the font texture";

    // A 4 x 4 bitmap is its own level 0, bottom row first, down to a 1 x 1 level.
    glBindTexture(GL_TEXTURE_2D, BmpTextureNames[1]);
    EXPECT_EQ(Parameter(GL_TEXTURE_MIN_FILTER), GL_LINEAR_MIPMAP_NEAREST);
    EXPECT_EQ(Parameter(GL_TEXTURE_MAG_FILTER), GL_LINEAR);
    EXPECT_EQ(Level(0, GL_TEXTURE_INTERNAL_FORMAT), 3) << "three components";
    EXPECT_EQ(Texels(4, 4), StoneWall());
    // The sides halve from 4 to 2 to 1, so level 2 is the last. The mipmap filter needs the chain
    // complete down to 1 x 1, or GL treats the texture as incomplete.
    EXPECT_EQ(Level(2, GL_TEXTURE_WIDTH), 1);
    EXPECT_EQ(Level(2, GL_TEXTURE_HEIGHT), 1);

    // A 3 x 2 bitmap (rows of 9 bytes) is scaled to 4 x 2; both its rows stay whole.
    glBindTexture(GL_TEXTURE_2D, BmpTextureNames[0]);
    const GLint width = 4;
    ASSERT_EQ(Level(0, GL_TEXTURE_WIDTH), width);
    ASSERT_EQ(Level(0, GL_TEXTURE_HEIGHT), 2);
    const auto texels = Texels(width, 2);
    for (GLint x = 0; x < width; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(texels[static_cast<std::size_t>(x * 3)], 255) << "bottom row red";
        // Row 1 starts after `width` texels: for x = 0 the blue byte is at (4 + 0) * 3 + 2 = 14.
        EXPECT_EQ(texels[static_cast<std::size_t>((width + x) * 3 + 2)], 255) << "top row blue";
        EXPECT_EQ(texels[static_cast<std::size_t>((width + x) * 3)], 0) << "top row blue";
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(LoadTextureSetTest, AMissingBitmapIsSkippedSilentlyAndABrokenOneWithItsBoxAndLine)
{
    // Byte 14 is the low byte of the info header's size field, right behind the 14-byte file
    // header. Changing it from 40 to 124 alters only the declared header version.
    auto broken = Bmp24File(2, 2, std::vector<std::uint8_t>(12, 128));
    broken[14] = 124;  // the colour-space header image editors write by default
    dir.Write("art/StoneWall.bmp", broken);
    // Stale non-zero names, so that the zeros expected below can only come from the load itself.
    BmpTextureNames[1] = 55;
    BmpTextureNames[2] = 77;

    GlTestWindow window(ViewWidth, ViewHeight);
    WorkingDirectory inside(dir.Path());
    testing::internal::CaptureStderr();
    // One box for two unusable files: the missing clouds.bmp adds neither a box nor a line on
    // standard error, and grass1.bmp still loads.
    EXPECT_EQ(LoadTextureSet(), std::vector<std::string>{"Unknown DIB file format."});
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "art/StoneWall.bmp: bitmaps with a colour-space header are not read; save as BMP3\n");
    EXPECT_NE(BmpTextureNames[0], 0u);
    EXPECT_EQ(BmpTextureNames[1], 0u) << "a broken file leaves no name";
    EXPECT_EQ(BmpTextureNames[2], 0u) << "a missing file leaves no name";
}

TEST_F(LoadTextureSetTest, AnImageBeyondTheDriversLargestTextureIsRefusedAtLoad)
{
    GlTestWindow window(ViewWidth, ViewHeight);
    ASSERT_TRUE(window.opened);
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    // One pixel over the limit in width only: a limit of 16384 gives a 16385 x 1 image of 49155
    // pixel bytes. The limit can be asked for only while a context is current.
    const auto wide = static_cast<unsigned>(largest) + 1;
    ASSERT_LE(wide, 65535u) << "a TGA side holds 16 bits";
    dir.Write("art/cannonball.tga", TgaFile(wide, 1, 24, std::vector<std::uint8_t>(wide * 3, 90)));
    WorkingDirectory inside(dir.Path());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadTgaTexture(CannonballTexture, "art/cannonball.tga"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "art/cannonball.tga: images wider or taller than " + std::to_string(largest) +
                  " pixels are not taken by this graphics driver; scale it down\n");
    EXPECT_EQ(CannonballTexture.glName, 0u);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "nothing was handed to GL";
}

TEST_F(LoadTextureSetTest, EveryNewWindowGetsTheWholeSetAgain)
{
    std::uint32_t firstFont = 0;
    {
        GlTestWindow window(ViewWidth, ViewHeight);
        WorkingDirectory inside(dir.Path());
        LoadAsTheGameDoes();
        firstFont = FontTexture.glName;
        LoadAsTheGameDoes();  // a second run in the same context makes new names
        // The first font texture still exists in this context, so GL cannot hand out its number
        // again.
        EXPECT_NE(FontTexture.glName, firstFont);
    }
    GlTestWindow window(ViewWidth, ViewHeight);
    ASSERT_TRUE(window.opened);
    {
        WorkingDirectory inside(dir.Path());
        LoadAsTheGameDoes();
    }
    // A new context may reuse the old numbers, so comparing names would prove nothing here.
    // glIsTexture asks the current context, and the glyph below shows that the lists were rebuilt
    // too.
    EXPECT_TRUE(glIsTexture(FontTexture.glName));
    EXPECT_TRUE(glIsTexture(BmpTextureNames[0]));
    EXPECT_EQ(GlyphColourAt(100, 100), FontGreen) << "the new context's glyph lists use its font texture";
}
