// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/font.h"

#include "display/display_modes.h"
#include "display/render_state.h"
#include "tests/support/gl_test_window.h"
#include "tests/world/gl_pixels.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {
// The window, the pixels read back and display mode 0 share this size, so in most tests a position
// given to PrintText is the same position on the screen.
constexpr int ViewWidth = 640;
constexpr int ViewHeight = 480;
constexpr std::uint8_t Marker = 255;  // blue of every glyph cell; the cleared screen is black

// A 256 x 256 font whose every 16 x 16 cell is one flat colour naming its
// glyph: red = glyph, green = 255 - glyph, blue = 255. Cell rows count from
// the image top, which is the last row given to GL (t = 1).
GLuint MakeTestFont()
{
    std::vector<std::uint8_t> texels(256 * 256 * 4);
    for (int row = 0; row < 256; ++row) {
        for (int column = 0; column < 256; ++column) {
            // Row 0 is the image's bottom, so rows are turned round before dividing. Row 255,
            // column 16 gives 0 * 16 + 1 = glyph 1, and row 239, column 0 gives 1 * 16 + 0 = glyph
            // 16.
            const int glyph = ((255 - row) / 16) * 16 + column / 16;
            std::uint8_t *texel = &texels[static_cast<std::size_t>((row * 256 + column) * 4)];
            texel[0] = static_cast<std::uint8_t>(glyph);
            texel[1] = static_cast<std::uint8_t>(255 - glyph);
            texel[2] = Marker;
            texel[3] = 255;
        }
    }
    // Nearest filtering keeps neighbouring cells from mixing, which the exact colour comparisons
    // rely on.
    return UploadFontTexture(texels, GL_NEAREST);
}

// Must follow the same formula as MakeTestFont. Glyphs run from 0 to 255; a number outside that
// would wrap in the casts and name another glyph.
Rgb GlyphColour(int glyph)
{
    return {static_cast<std::uint8_t>(glyph), static_cast<std::uint8_t>(255 - glyph), Marker};
}

class PrintTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before anything can fail: TearDown runs even after a failed ASSERT in here, and
        // would otherwise write back a mode that was not saved. The mode is global, so a changed
        // one would reach later tests.
        savedMode = DisplayMode;
        DisplayMode.ResolutionIndex = 0;  // 640 x 480, the size of the window
        ASSERT_TRUE(window.opened);
        font = MakeTestFont();
        BuildGlyphLists(font);
        Clear();
    }
    void TearDown() override { DisplayMode = savedMode; }

    // Also called between two prints of one test, so that the second is not drawn over the first.
    // White lets the font's own colours reach the screen unchanged.
    static void Clear()
    {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glColor4d(1, 1, 1, 1);
    }
    static ScreenPixels Screen() { return ScreenPixels(ViewWidth, ViewHeight); }
    // The middle of the k-th glyph of a line printed at (x, y): clear of the
    // 2-pixel overlap with its neighbours.
    static Rgb GlyphCentre(const ScreenPixels &screen, int x, int y, int k)
    {
        // Glyphs are 16 x 32 pixels and 14 apart. For x = 30 and k = 2 the column is 30 + 28 + 8 =
        // 66.
        return screen.At(x + 14 * k + 8, y + 16);
    }

    // The box of the pixels that glyphs cover (blue Marker), and their count.
    struct Coverage {
        // The box starts inside out, so the first covered pixel sets all four sides. With nothing
        // covered the width comes out as -1 - 640 + 1 = -640, which no expected size matches.
        int left = ViewWidth, right = -1, top = ViewHeight, bottom = -1, covered = 0;
    };
    // A pixel under two overlapping glyphs counts once, so covered equals the box's area only if
    // the line has no holes. This works only with the flat test font drawn in white, where blue is
    // 255 in every glyph.
    static Coverage CoverageOf(const ScreenPixels &screen)
    {
        Coverage box;
        for (int y = 0; y < ViewHeight; ++y) {
            for (int x = 0; x < ViewWidth; ++x) {
                if (screen.At(x, y).b != Marker)
                    continue;
                ++box.covered;
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
        }
        return box;
    }

    DisplayModeState savedMode;
    // As a member the window is made before SetUp and goes after TearDown, so its GL context is
    // there for both.
    GlTestWindow window{ViewWidth, ViewHeight};
    GLuint font = 0;
};
}  // namespace

// The format joins its two arguments into "123456789!". Nine advances of 14 and a last glyph of 16
// make 9 * 14 + 16 = 142 pixels.
TEST_F(PrintTextTest, TenCharactersCover142By32Pixels)
{
    PrintText(100, 50, 1, "%d%s", 12345, "6789!");
    const Coverage box = CoverageOf(Screen());
    EXPECT_EQ(box.left, 100);
    EXPECT_EQ(box.top, 50);
    EXPECT_EQ(box.right - box.left + 1, 142);
    EXPECT_EQ(box.bottom - box.top + 1, 32);
    EXPECT_EQ(box.covered, 142 * 32);  // no gaps between the overlapping glyphs
}

TEST_F(PrintTextTest, AScaledLineIsThatManyTimesLargerAndAtScaleOneIsPrintTextsPixels)
{
    PrintText(20, 30, 1, "%s", "1234567890");
    const ScreenPixels printed = Screen();
    for (const int scale : {0, 1, 2, 3}) {
        SCOPED_TRACE(scale);
        Clear();
        PrintScaledText(20, 30, scale, 1, "1234567890");
        const ScreenPixels screen = Screen();
        // A scale below one is drawn as one, so 0 and 1 must both match PrintText exactly.
        const int drawn = scale < 1 ? 1 : scale;
        if (drawn == 1) {
            EXPECT_TRUE(screen == printed);
        }
        const Coverage box = CoverageOf(screen);
        EXPECT_EQ(box.left, 20);
        EXPECT_EQ(box.top, 30);
        EXPECT_EQ(box.right - box.left + 1, 142 * drawn);
        EXPECT_EQ(box.bottom - box.top + 1, 32 * drawn);
        EXPECT_EQ(box.covered, 142 * 32 * drawn * drawn);
        // Offsets within the line grow with the scale, but its corner stays. At scale 3, glyph 2
        // has its middle at 20 + 3 * 36 = 128 across and 30 + 48 = 78 down.
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(screen.At(20 + drawn * (14 * k + 8), 30 + drawn * 16), GlyphColour("1234567890"[k] - 32 + 128))
                << "glyph " << k;
    }
}

TEST_F(PrintTextTest, CharactersDrawTheirGlyphs)
{
    struct Case {
        const char *text;
        int set;
        std::vector<int> glyphs;
    };
    // The glyph is code - 32 + 128 * set: '+' is 43, so set 1 gives 139. Codes below 32 in set 1
    // fall back into the first 128 glyphs (1 gives 97), and codes from 160 in set 0 reach the
    // second 128 (160 gives 128).
    const std::vector<Case> cases = {
        {"+", 1, {139}},
        {"Score: ", 1, {179, 195, 207, 210, 197, 154, 128}},
        {"Az~", 0, {33, 90, 94}},
        {"\x01\x1f", 1, {97, 127}},
        {"\xa0\xff", 0, {128, 223}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        Clear();
        PrintText(30, 200, c.set, "%s", c.text);
        const ScreenPixels screen = Screen();
        for (std::size_t k = 0; k < c.glyphs.size(); ++k)
            EXPECT_EQ(GlyphCentre(screen, 30, 200, static_cast<int>(k)), GlyphColour(c.glyphs[k])) << "glyph " << k;
    }
}

// Taken literally, set 5 would start at glyph 640, past the 256 there are. The last print, in set
// 0, shows that the comparison does tell two sets apart.
TEST_F(PrintTextTest, SetsAboveOneDrawAsSetOne)
{
    PrintText(10, 10, 1, "Set +%d", 7);
    const ScreenPixels setOne = Screen();
    Clear();
    PrintText(10, 10, 5, "Set +%d", 7);
    EXPECT_TRUE(Screen() == setOne);
    Clear();
    PrintText(10, 10, 0, "Set +%d", 7);
    EXPECT_FALSE(Screen() == setOne);
}

TEST_F(PrintTextTest, CodesWithoutAGlyphDrawNothingAndDoNotAdvance)
{
    // Lists that happen to follow the glyph lists, as the world list does in
    // the game: a stray code must not run them.
    const GLuint others = glGenLists(200);
    for (GLuint list = others; list < others + 200; ++list) {
        // If a stray code ran one of these lists, the rectangle would cover the screen and the
        // comparison below would fail.
        glNewList(list, GL_COMPILE);
        glRecti(-1000, -1000, 1000, 1000);
        glEndList();
    }
    // In set 1 these codes give 200 + 96 = 296 and 255 + 96 = 351, both past the last glyph, 255.
    // The literal is split because B is a hex digit and would be read as part of the escape.
    PrintText(40, 40, 1, "A\xc8" "B\xff");
    const ScreenPixels withStrays = Screen();
    Clear();
    PrintText(40, 40, 1, "AB");
    EXPECT_TRUE(Screen() == withStrays);
    Clear();
    // In set 0 codes 1 and 31 give -31 and -1, before the first glyph. C must therefore stand in
    // the first place on the line.
    PrintText(40, 40, 0, "\x01\x1f" "C");
    EXPECT_EQ(GlyphCentre(Screen(), 40, 40, 0), GlyphColour('C' - 32));
}

TEST_F(PrintTextTest, CutsALineAfter1023Characters)
{
    std::string line(1100, 'A');
    // Running through the alphabet makes neighbours differ, so a line shifted by one character
    // would show: character 1015 is 'B' and 1022 is 'I'.
    for (std::size_t k = 0; k < line.size(); ++k)
        line[k] = static_cast<char>('A' + k % 26);
    const int x = -14 * 1015;  // character 1015 lands at x = 0
    PrintText(x, 100, 1, "%s", line.c_str());
    const ScreenPixels screen = Screen();
    EXPECT_EQ(GlyphCentre(screen, x, 100, 1015), GlyphColour(line[1015] - 32 + 128));
    EXPECT_EQ(GlyphCentre(screen, x, 100, 1022), GlyphColour(line[1022] - 32 + 128));
    // The last character drawn, 1022, covers columns 98 to 113. The middle of the next would be
    // column 120, clear of it, and must still be black.
    EXPECT_EQ(GlyphCentre(screen, x, 100, 1023), (Rgb{0, 0, 0}));
}

TEST_F(PrintTextTest, EndsALineAtItsFirstZero)
{
    PrintText(40, 40, 1, "AB");
    const ScreenPixels ab = Screen();
    Clear();
    // The %c puts a zero byte into the formatted text itself, between A and B. The line must look
    // like "A" alone, and differ from "AB" to show that B was dropped.
    PrintText(40, 40, 1, "A%cB", 0);
    const ScreenPixels cut = Screen();
    EXPECT_FALSE(cut == ab);
    Clear();
    PrintText(40, 40, 1, "A");
    EXPECT_TRUE(Screen() == cut);
}

TEST_F(PrintTextTest, PositionsAreInPixelsOfTheDisplayModeNotTheWindow)
{
    DisplayMode.ResolutionIndex = 1;  // 800 x 600 in a 640 x 480 window
    PrintText(0, 130, 1, "+");
    // The 600-row view is anchored at the window's bottom: its rows 120 and
    // on are the window's rows 0 and on.
    const ScreenPixels screen = Screen();
    // The window misses the view's top 600 - 480 = 120 rows, so y = 130 lands on row 10 and the
    // glyph covers rows 10 to 41. The next two checks look just below and just above it.
    EXPECT_EQ(screen.At(8, 10 + 16), GlyphColour(139));
    EXPECT_EQ(screen.At(8, 10 + 33), (Rgb{0, 0, 0}));
    EXPECT_EQ(screen.At(8, 10 - 1), (Rgb{0, 0, 0}));
}

// A resized window keeps its own view after text placed in the mode's pixels.
TEST_F(PrintTextTest, GivesBackTheWindowsViewWhateverTheMode)
{
    // 500 x 300 has other proportions than 800 x 600, so a projection made for the mode instead of
    // the window would differ.
    ResizeView(500, 300);
    DisplayMode.ResolutionIndex = 1;  // 800 x 600
    PrintText(0, 10, 1, "+");
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(std::vector<GLint>(viewport, viewport + 4), (std::vector<GLint>{0, 0, 500, 300}));
    GLdouble projection[16], perspective[16];
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Builds the expected matrix the same way from the window's size. The projection PrintText
    // left has to be read before this, since it is overwritten here.
    ApplyPerspective(500, 300);
    glGetDoublev(GL_PROJECTION_MATRIX, perspective);
    glMatrixMode(GL_MODELVIEW);
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(projection[k], perspective[k]) << k;
}

TEST_F(PrintTextTest, LeavesTheCallersMatricesAndTheGamesProjection)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    ApplyPerspective(ViewWidth, ViewHeight);
    GLdouble perspective[16];
    glGetDoublev(GL_PROJECTION_MATRIX, perspective);
    // With the identity in place, the test can tell a projection that PrintText sets from one it
    // merely leaves alone. The viewport and the texture switch are disturbed below for the same
    // reason.
    glLoadIdentity();  // something else, to be replaced
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslated(3, -4, -5);
    glRotated(30, 0, 1, 0);
    GLdouble callers[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, callers);
    glViewport(5, 5, 20, 20);
    glDisable(GL_TEXTURE_2D);

    // The first line has to put the disturbed state right. The two without text, a null format and
    // an empty one, must then leave it standing.
    const char *formats[] = {"Score: %d", nullptr, ""};
    for (const char *format : formats) {
        SCOPED_TRACE(format ? format : "(no format)");
        PrintText(0, 10, 1, format, 42);
        GLint mode = 0, viewport[4] = {}, bound = 0, depth = 0;
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        glGetIntegerv(GL_VIEWPORT, viewport);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
        EXPECT_EQ(mode, GL_MODELVIEW);
        // One is the depth of an untouched stack, so each push has had its pop. A push left over
        // would fill the stack after enough lines.
        EXPECT_EQ(depth, 1);
        EXPECT_EQ(viewport[0], 0);
        EXPECT_EQ(viewport[1], 0);
        EXPECT_EQ(viewport[2], ViewWidth);
        EXPECT_EQ(viewport[3], ViewHeight);
        EXPECT_EQ(static_cast<GLuint>(bound), font);
        GLdouble modelview[16], projection[16];
        glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        for (int k = 0; k < 16; ++k) {
            // A tolerance, because GL may keep its matrices in single precision and the saved one
            // may not come back to the last bit.
            EXPECT_NEAR(modelview[k], callers[k], 1e-6) << k;
            EXPECT_NEAR(projection[k], perspective[k], 1e-6) << k;
        }
    }
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    // GL keeps an error until it is asked for, so this one check covers the calls before it.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

namespace {
constexpr int MatchWidth = 1024;
constexpr int MatchHeight = 768;

// A font like the game's: every texel its own colour and coverage, filtered
// linearly, so the smallest shift of a vertex or a texture coordinate shows.
GLuint MakeNoisyFont()
{
    std::vector<std::uint8_t> texels(256 * 256 * 4);
    std::uint32_t state = 12345;
    for (std::uint8_t &texel : texels) {
        state = state * 1664525u + 1013904223u;
        texel = static_cast<std::uint8_t>(state >> 24);
    }
    return UploadFontTexture(texels, GL_LINEAR);
}

// A shaded backdrop for the glyphs to blend over, as the scene is in the game.
void DrawBackdrop()
{
    glViewport(0, 0, MatchWidth, MatchHeight);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_TEXTURE_2D);
    // With the depth test off the quad writes no depth either, so the text meets the freshly
    // cleared depth buffer.
    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glBegin(GL_QUADS);
    glColor3d(0.9, 0.2, 0.1);
    glVertex2d(-1, -1);
    glColor3d(0.1, 0.8, 0.3);
    glVertex2d(1, -1);
    glColor3d(0.2, 0.3, 0.9);
    glVertex2d(1, 1);
    glColor3d(0.7, 0.7, 0.6);
    glVertex2d(-1, 1);
    glEnd();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_DEPTH_TEST);
}

// The line as the glyph lists draw it: one list call per character under a
// text projection, each list moving the pen itself.
void PrintWithGlyphLists(int x, int y, int set, const char *text)
{
    const Resolution view = DisplayMode.CurrentResolution();
    glPushMatrix();
    glViewport(0, 0, view.width, view.height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Bottom and top are given the other way round, so y = 0 is the top row and y grows downwards,
    // in pixels of the display mode.
    glOrtho(0, view.width, view.height, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_TEXTURE_2D);
    glLoadIdentity();
    glTranslated(x, y, 0);
    // A list's number is this base plus the character code: '+' in set 1 gives 128 - 32 + 43 = 139
    // past the first glyph list. Set 0 starts 32 below the first list, so a space draws glyph 0.
    glListBase(GlyphListBase() + 128u * static_cast<GLuint>(set) - 32u);
    // Doubles the height of the glyphs to 32 rows. It comes after the move to (x, y), so the
    // position itself is not scaled.
    glScalef(1.0f, 2.0f, 1.0f);
    // Unsigned bytes make 0xa0 count as 160; as a signed byte it would be negative and choose a
    // wrong list.
    glCallLists(static_cast<GLsizei>(std::strlen(text)), GL_UNSIGNED_BYTE, text);
    glViewport(0, 0, view.width, view.height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    ApplyPerspective(view.width, view.height);
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

// Sets no resolution of its own: each case chooses one, and TearDown puts the old one back. The
// window stays the same size throughout, whatever the mode.
class GlyphBatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedMode = DisplayMode;
        ASSERT_TRUE(window.opened);
        font = MakeNoisyFont();
        BuildGlyphLists(font);
    }
    void TearDown() override { DisplayMode = savedMode; }

    DisplayModeState savedMode;
    GlTestWindow window{MatchWidth, MatchHeight};
    GLuint font = 0;
};
}  // namespace

TEST_F(GlyphBatchTest, PrintTextDrawsTheSamePixelsAsTheGlyphLists)
{
    struct Case {
        const char *text;
        int x, y, set, resolution;
        double r, g, b;  // the text colour
    };
    // The cases vary the mode, set and colour, and include a line that starts left of the screen
    // (x = -23) and codes above 127.
    const Case cases[] = {
        {"-> Very End  of song list", 0, 730, 1, ResolutionCount - 1, 0, 0, 0},
        {"<- Begininng of song list", 0, 700, 1, ResolutionCount - 1, 0.5, 0.5, 0},
        {"+", 501, 373, 1, ResolutionCount - 1, 0, 0, 0.15},
        {"Score: 1234567890", 0, 10, 1, 2, 0, 0, 0},
        {"Press [F4] for a new game", 320, 730, 1, 2, 1, 1, 1},
        {"Az~ {|} \xa0\xff", 37, 123, 0, 2, 0.5, 0.5, 0},
        {"   Great Job!!!", -23, 401, 1, 0, 1, 1, 1},
        {"The Queen Reigns Over Your Family.", 3, 577, 1, 1, 1, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // Set before anything is printed, because the reference takes its view size from the
        // display mode.
        DisplayMode.ResolutionIndex = c.resolution;
        DrawBackdrop();
        const ScreenPixels backdrop(MatchWidth, MatchHeight);
        glColor4d(c.r, c.g, c.b, 1);
        PrintWithGlyphLists(c.x, c.y, c.set, c.text);
        const ScreenPixels lists(MatchWidth, MatchHeight);
        // If neither way drew anything, the two pictures would be equal and the test would prove
        // nothing.
        ASSERT_FALSE(lists == backdrop) << "the line must show";
        // The glyphs blend with what is under them, so the second print needs a fresh backdrop and
        // not the first print's result.
        DrawBackdrop();
        glColor4d(c.r, c.g, c.b, 1);
        PrintText(c.x, c.y, c.set, "%s", c.text);
        EXPECT_TRUE(ScreenPixels(MatchWidth, MatchHeight) == lists);
    }
}
