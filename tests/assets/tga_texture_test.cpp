// SPDX-License-Identifier: GPL-2.0-or-later
#include "assets/texture.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "tests/assets/test_files.h"
#include "tests/support/gl_test_window.h"

namespace {
// Loads TGA files through LoadTgaTexture and checks the outcome in OpenGL: a good file gives a
// new, bound, linearly filtered texture with the image's own size and pixels, and a failed load
// gives name 0 and leaves the binding alone. The small helpers query GL's current state, and those
// about textures see only the bound one, so they rely on a successful load leaving its texture
// bound.
GLint Parameter(GLenum name)
{
    GLint value = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
    return value;
}

GLint LevelParameter(GLint level, GLenum name)
{
    GLint value = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, name, &value);
    return value;
}

// Reads state of the context, such as a binding or a pixel alignment, not of a texture.
GLint Integer(GLenum name)
{
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

// The texels of level 0 of the bound texture, rows packed.
std::vector<std::uint8_t> Texels(GLenum format, std::size_t count)
{
    // `count` must be the full byte size of level 0 in `format`, since glGetTexImage is not told
    // the vector's length: 3 x 2 in GL_RGB needs 18.
    std::vector<std::uint8_t> texels(count);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, format, GL_UNSIGNED_BYTE, texels.data());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    return texels;
}

// Both members are made anew for each test, so the window exists before the test body makes its
// first GL call.
class LoadTgaTextureTest : public testing::Test {
protected:
    GlTestWindow window;
    TempDir dir;
};
}  // namespace

TEST_F(LoadTgaTextureTest, MakesALinearTextureOfTheImageAtItsOwnSize)
{
    struct Case {
        const char *what;
        unsigned width, height, depth;
        GLenum format;
    };
    // 3 x 2 at 24 bits has 9-byte rows: only a row alignment of 1 reads them right.
    const Case cases[] = {
        {"24 bits, 3 x 2", 3, 2, 24, GL_RGB},
        {"32 bits, 2 x 2", 2, 2, 32, GL_RGBA},
        {"24 bits, 4 x 1", 4, 1, 24, GL_RGB},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> pixels(c.width * c.height * c.depth / 8);
        // The factor 17 is odd, so values stay distinct for 256 bytes even though they wrap: byte
        // 15 is 258, stored as 2. Misplaced rows or channels therefore show.
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = static_cast<std::uint8_t>(17 * i + 3);
        Texture texture;
        ASSERT_TRUE(LoadTgaTexture(texture, dir.Write("image.tga", TgaFile(c.width, c.height, c.depth, pixels)).c_str()));

        EXPECT_NE(texture.glName, 0u);
        EXPECT_EQ(static_cast<GLuint>(Integer(GL_TEXTURE_BINDING_2D)), texture.glName) << "left bound";
        EXPECT_EQ(LevelParameter(0, GL_TEXTURE_INTERNAL_FORMAT), static_cast<GLint>(c.format));
        EXPECT_EQ(LevelParameter(0, GL_TEXTURE_WIDTH), static_cast<GLint>(c.width));
        EXPECT_EQ(LevelParameter(0, GL_TEXTURE_HEIGHT), static_cast<GLint>(c.height));
        EXPECT_EQ(Parameter(GL_TEXTURE_MIN_FILTER), GL_LINEAR);
        EXPECT_EQ(Parameter(GL_TEXTURE_MAG_FILTER), GL_LINEAR);
        // The comparison is with the record's R,G,B(,A) pixels, not with the local `pixels`, which
        // are in the file's B,G,R(,A) order.
        EXPECT_EQ(Texels(c.format, texture.pixels.size()), texture.pixels) << "the first file row is texture row 0";
        EXPECT_EQ(Integer(GL_UNPACK_ALIGNMENT), 4) << "the default alignment is put back";
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

TEST_F(LoadTgaTextureTest, AFailedLoadMakesNoTextureAndLeavesNoName)
{
    const std::string good = dir.Write("good.tga", TgaFile(1, 1, 24, {1, 2, 3}));
    // Byte 2 of a TGA header is the image type; 10 marks run-length true colour, which the reader
    // refuses.
    const std::string rle = dir.Write("rle.tga", [] { auto b = TgaFile(1, 1, 24, {1, 2, 3}); b[2] = 10; return b; }());
    Texture texture;
    ASSERT_TRUE(LoadTgaTexture(texture, good.c_str()));
    const GLuint name = texture.glName;
    // Unbinding makes the check for binding 0 below meaningful, as the good load left its texture
    // bound.
    glBindTexture(GL_TEXTURE_2D, 0);

    // The old name may belong to a closed context whose numbers now name
    // other textures: a failed load binds as a missing image does.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadTgaTexture(texture, rle.c_str()));
    EXPECT_EQ(texture.glName, 0u);
    // The refusal has just cleared the name. Putting it back lets the missing file show that it
    // clears a name as well.
    texture.glName = name;
    EXPECT_FALSE(LoadTgaTexture(texture, (dir.Path() + "/missing.tga").c_str()));
    EXPECT_EQ(texture.glName, 0u);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              rle + ": run-length compressed TGA images are not read; save it without RLE compression\n")
        << "a line for the refused file, none for the missing one";
    EXPECT_EQ(Integer(GL_TEXTURE_BINDING_2D), 0) << "nothing was bound";

    ASSERT_TRUE(LoadTgaTexture(texture, good.c_str()));
    // The first texture was not deleted, so its number is still taken in this context.
    EXPECT_NE(texture.glName, name) << "every load makes a new texture";
}
