// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/screenshot.h"

#include "tests/assets/test_files.h"
#include "tests/support/gl_test_window.h"
#include "tests/world/bmp_reader.h"

#include <GL/gl.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace {
struct Colour {
    std::uint8_t r, g, b;
};
constexpr Colour Background = {20, 40, 60};
constexpr Colour TopLeft = {250, 10, 30};
constexpr Colour BottomRight = {5, 200, 100};

void FillRect(int x, int y, int width, int height, Colour c)
{
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
    glClearColor(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

// A background with a marked 3 x 2 block in the top-left corner and a marked
// pixel in the bottom-right one.
void DrawMarkedFrame(int width, int height)
{
    FillRect(0, 0, width, height, Background);
    FillRect(0, height - 2, 3, 2, TopLeft);
    FillRect(width - 1, 0, 1, 1, BottomRight);
    glFinish();
}

// Blue, green, red of a file pixel, column x of the row `fromBottom`.
Colour FilePixel(const std::vector<std::uint8_t> &file, int width, int x, int fromBottom)
{
    const std::size_t rowBytes = (3 * static_cast<std::size_t>(width) + 3) & ~std::size_t{3};
    const std::size_t at = 54 + rowBytes * static_cast<std::size_t>(fromBottom) + 3 * static_cast<std::size_t>(x);
    return {file.at(at + 2), file.at(at + 1), file.at(at)};
}

bool Same(Colour a, Colour b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}
}  // namespace

TEST(WriteScreenshot, WritesTheViewportAsABottomUpBmpWithZeroPadding)
{
    struct Case {
        int width, height;
        std::size_t fileSize;
        int padding;
    };
    const Case cases[] = {
        {640, 480, 921654, 0},
        {1001, 30, 54 + 3004 * 30, 1},
        {1002, 20, 54 + 3008 * 20, 2},
        {1680, 1050, 5292054, 0},
    };
    const std::string path = "screenshot_test.bmp";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.width);
        GlTestWindow window(c.width, c.height);
        ASSERT_TRUE(window.opened);
        DrawMarkedFrame(c.width, c.height);
        WriteScreenshot(path.c_str());

        const std::vector<std::uint8_t> file = ReadWholeFile(path);
        ASSERT_EQ(file.size(), c.fileSize);
        const BmpFields fields = ParseBmpFields(file);
        EXPECT_EQ(fields.width, c.width);
        EXPECT_EQ(fields.height, c.height);
        EXPECT_EQ(fields.fileSize, c.fileSize);

        // The screen's top-left pixel is the first pixel of the last row.
        EXPECT_TRUE(Same(FilePixel(file, c.width, 0, c.height - 1), TopLeft));
        EXPECT_TRUE(Same(FilePixel(file, c.width, 2, c.height - 2), TopLeft));
        EXPECT_TRUE(Same(FilePixel(file, c.width, 3, c.height - 1), Background));
        EXPECT_TRUE(Same(FilePixel(file, c.width, 0, c.height - 3), Background));
        EXPECT_TRUE(Same(FilePixel(file, c.width, c.width - 1, 0), BottomRight));
        EXPECT_TRUE(Same(FilePixel(file, c.width, 0, 0), Background));

        const std::size_t rowBytes = (file.size() - 54) / static_cast<std::size_t>(c.height);
        for (int row = 0; row < c.height; ++row)
            for (int pad = 0; pad < c.padding; ++pad)
                ASSERT_EQ(file[54 + rowBytes * static_cast<std::size_t>(row + 1) - 1 - static_cast<std::size_t>(pad)], 0)
                    << "row " << row;

        GLint alignment = 0;
        glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
        EXPECT_EQ(alignment, 4);
    }
    std::remove(path.c_str());
}

// ImageMagick reads the file back to the pixels that were drawn.
TEST(WriteScreenshot, RoundTripsThroughAnIndependentReader)
{
    ASSERT_EQ(std::system("convert -version > /dev/null 2>&1"), 0)
        << "ImageMagick's convert is missing: scripts/install-deps.sh installs it (imagemagick)";
    const int width = 7;  // 21 bytes a row: three padding bytes
    const int height = 5;
    GlTestWindow window(width, height);
    ASSERT_TRUE(window.opened);
    FillRect(0, 0, width, height, Background);
    for (int x = 0; x < width; ++x)
        FillRect(x, x % height, 1, 1, Colour{static_cast<std::uint8_t>(30 * x), static_cast<std::uint8_t>(255 - 30 * x), 77});
    std::vector<std::uint8_t> drawn(static_cast<std::size_t>(width * height * 3));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, drawn.data());

    WriteScreenshot("roundtrip.bmp");
    ASSERT_EQ(std::system("convert roundtrip.bmp -flip -depth 8 rgb:roundtrip.rgb"), 0);
    // -flip makes ImageMagick's top-down rows bottom-up, as GL reads them.
    EXPECT_EQ(ReadWholeFile("roundtrip.rgb"), drawn);
    std::remove("roundtrip.bmp");
    std::remove("roundtrip.rgb");
}

TEST(WriteScreenshot, SaysWhyAFileCannotBeWritten)
{
    GlTestWindow window(32, 32);
    ASSERT_TRUE(window.opened);
    EXPECT_EQ(WriteScreenshot("no_such_directory/shot.bmp"), "cannot be written: No such file or directory");
    EXPECT_TRUE(ReadWholeFile("no_such_directory/shot.bmp").empty());
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A window's Size messages set the viewport, and a demo can say any size up
// to 65535 x 65535; the picture is the window's real one all the same.
TEST(WriteScreenshot, IsSizedFromTheDrawableNotTheViewport)
{
    GlTestWindow window(40, 30);
    ASSERT_TRUE(window.opened);
    DrawMarkedFrame(40, 30);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    for (const GLsizei size : {65535, 20}) {
        SCOPED_TRACE(size);
        glViewport(0, 0, size, size);
        ASSERT_EQ(WriteScreenshot("drawable.bmp"), "");
        const std::vector<std::uint8_t> file = ReadWholeFile("drawable.bmp");
        const BmpFields fields = ParseBmpFields(file);
        EXPECT_EQ(fields.width, 40);
        EXPECT_EQ(fields.height, 30);
        EXPECT_EQ(file.size(), 54u + 120u * 30u);
        EXPECT_TRUE(Same(FilePixel(file, 40, 0, 29), TopLeft));
        EXPECT_TRUE(Same(FilePixel(file, 40, 39, 0), BottomRight));
    }
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    std::remove("drawable.bmp");
}

// F8 asks; the frame body writes the finished frame right before presenting
// it, and each request is written once, the later image replacing the earlier.
TEST(ActScreenshot, IsTakenOnceByTheFrameBeforeItsSwap)
{
    GlTestWindow window(64, 48);
    ASSERT_TRUE(window.opened);
    std::remove(ScreenshotFileName);
    TakeRequestedScreenshot();
    EXPECT_TRUE(ReadWholeFile(ScreenshotFileName).empty());

    EXPECT_TRUE(ActScreenshot());
    FillRect(0, 0, 64, 48, TopLeft);
    TakeRequestedScreenshot();
    EXPECT_TRUE(Same(FilePixel(ReadWholeFile(ScreenshotFileName), 64, 10, 10), TopLeft));

    EXPECT_TRUE(ActScreenshot());
    EXPECT_TRUE(ActScreenshot());  // held: asked again before the frame ends
    FillRect(0, 0, 64, 48, BottomRight);
    TakeRequestedScreenshot();
    EXPECT_TRUE(Same(FilePixel(ReadWholeFile(ScreenshotFileName), 64, 10, 10), BottomRight));

    std::remove(ScreenshotFileName);
    FillRect(0, 0, 64, 48, Background);
    TakeRequestedScreenshot();
    EXPECT_TRUE(ReadWholeFile(ScreenshotFileName).empty());
}

// Every name asked for in a frame gets that frame's picture, each once.
TEST(RequestScreenshot, WritesEveryNameAskedForInTheFrame)
{
    GlTestWindow window(64, 48);
    ASSERT_TRUE(window.opened);
    TempDir working;
    WorkingDirectory here(working.Path());
    RequestScreenshot("ScreenShot-7.bmp");
    EXPECT_TRUE(ActScreenshot());
    RequestScreenshot("ScreenShot-7.bmp");
    FillRect(0, 0, 64, 48, BottomRight);
    TakeRequestedScreenshot();
    for (const char *name : {"ScreenShot-7.bmp", ScreenshotFileName})
        EXPECT_TRUE(Same(FilePixel(ReadWholeFile(name), 64, 10, 10), BottomRight)) << name;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 2);
}

// Sets XDG_DATA_HOME for as long as it lives. Through SDL: SDL 3 (under
// SDL 2's interface on newer systems) reads a copy of the environment taken
// when it started, which setenv alone does not reach.
class DataHome {
public:
    explicit DataHome(const std::string &folder)
    {
        const char *before = std::getenv("XDG_DATA_HOME");
        had_ = before != nullptr;
        saved_ = had_ ? before : "";
        SDL_setenv("XDG_DATA_HOME", folder.c_str(), 1);
    }
    ~DataHome()
    {
        // SDL 2 has no way to unset; SDL 3's copy keeps the test's folder,
        // which no later test here reads.
        if (had_)
            SDL_setenv("XDG_DATA_HOME", saved_.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }

private:
    bool had_ = false;
    std::string saved_;
};

// A picture whose path is to be told is named on standard output where it
// was written, in the working folder or, when its name is taken there, in the
// data folder (a name only ever made new); others are not named.
TEST(RequestScreenshot, TellsThePathWrittenWhenAskedTo)
{
    GlTestWindow window(64, 48);
    ASSERT_TRUE(window.opened);
    TempDir working, home;
    WorkingDirectory here(working.Path());
    DataHome data(home.Path());
    FillRect(0, 0, 64, 48, TopLeft);
    const std::string taken = home.Path() + "/vantrel/ScreenShot-7.bmp";
    const struct {
        const char *name;
        PathTold told;
        std::string out;
    } cases[] = {
        {"ScreenShot-7.bmp", PathTold::OnStandardOutput, "screenshot saved as ScreenShot-7.bmp\n"},
        {"ScreenShot-7.bmp", PathTold::OnStandardOutput, "screenshot saved as " + taken + "\n"},
        {"ScreenShot-8.bmp", PathTold::No, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.out);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        RequestScreenshot(c.name, AtTheName::Keep, c.told);
        TakeRequestedScreenshot();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.out);
    }
    EXPECT_TRUE(Same(FilePixel(ReadWholeFile(taken), 64, 10, 10), TopLeft));
}

// When the screenshot's name in the working folder holds anything but a
// regular file, that stays as it is (no link is followed, no FIFO opened);
// the picture goes to the user's data folder, and standard error says why
// and where, once while F8 is held. None of these needs permissions, so
// root sees the same.
TEST(ActScreenshot, LeavesWhatIsNoFileAtTheNameAndFallsBackSayingWhy)
{
    struct Case {
        const char *what;
        void (*put)(const std::string &name);
        const char *problem;
        std::filesystem::file_type typeAfter;
    };
    const Case cases[] = {
        {"a link to the player's text", [](const std::string &name) {
             std::filesystem::create_symlink("notes.txt", name);
         }, "is a symbolic link", std::filesystem::file_type::symlink},
        {"a link to nowhere", [](const std::string &name) {
             std::filesystem::create_symlink("made-by-the-link.bmp", name);
         }, "is a symbolic link", std::filesystem::file_type::symlink},
        {"a FIFO", [](const std::string &name) { mkfifo(name.c_str(), 0644); }, "is not a regular file",
         std::filesystem::file_type::fifo},
        {"a folder", [](const std::string &name) { std::filesystem::create_directory(name); }, "is a folder",
         std::filesystem::file_type::directory},
    };
    GlTestWindow window(64, 48);
    ASSERT_TRUE(window.opened);
    const std::vector<std::uint8_t> notes = {'m', 'y', ' ', 'n', 'o', 't', 'e', 's'};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TempDir working, home;
        WorkingDirectory here(working.Path());
        DataHome data(home.Path());
        working.Write("notes.txt", notes);
        c.put(ScreenshotFileName);
        const std::string expected = home.Path() + "/vantrel/" + ScreenshotFileName;

        FillRect(0, 0, 64, 48, TopLeft);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(ActScreenshot());
        TakeRequestedScreenshot();
        EXPECT_TRUE(ActScreenshot());  // held: written again, told once
        TakeRequestedScreenshot();
        const std::string told = testing::internal::GetCapturedStderr();

        EXPECT_EQ(std::filesystem::symlink_status(ScreenshotFileName).type(), c.typeAfter);
        EXPECT_EQ(ReadWholeFile("notes.txt"), notes);
        EXPECT_FALSE(std::filesystem::exists("made-by-the-link.bmp"));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 2)
            << "no temporary file is left";
        EXPECT_TRUE(Same(FilePixel(ReadWholeFile(expected), 64, 10, 10), TopLeft));
        EXPECT_EQ(told, std::string("vantrel: ") + ScreenshotFileName + ": " + c.problem + "; screenshot saved as " +
                            expected + "\n");
    }
}
