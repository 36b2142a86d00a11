// The scripted scene drawn both ways, the game's own frame and the retained
// frame of the designed draw order, in every view of the picture check and at
// every size of the resolution table: the pixels must be the same.

#include "assets/texture_set.h"
#include "assets/tga_reader.h"
#include "bench/picture_check.h"
#include "bench/reference_frames.h"
#include "common/game_flags.h"
#include "display/display_modes.h"
#include "shell/game_objects.h"
#include "tests/assets/test_files.h"
#include "tests/assets/wave_mix.h"
#include "tests/support/gl_test_window.h"
#include "world/font.h"
#include "world/sprite_coverage.h"
#include "world/world_scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {
// Frames played before each comparison: the balls are up, the shot flies.
constexpr int Frames = 6;
const std::string ArtFolder = VANTREL_TEST_RUNTIME_DIR;

void ExpectSamePictures(const std::array<CaseComparison, PictureCaseCount> &cases)
{
    for (const CaseComparison &c : cases) {
        SCOPED_TRACE("colour scheme " + std::to_string(c.view.scheme) + (c.view.shotAndGun ? ", shot and gun" : "") +
                     ", pitch " + std::to_string(c.view.pitch));
        EXPECT_EQ(c.pictures.different, 0);
        EXPECT_GE(c.pictures.drawnShare, 0.5);
        EXPECT_EQ(c.shotShown, c.view.shotAndGun);
    }
}

// The game's art, its own sounds silent; the world shaped once for the
// process, as start-up does.
class PictureCheck : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        UseWaveOutputWithoutFile();
        Game.sounds.emplace();
    }
    static void TearDownTestSuite() { Game.sounds.reset(); }

    void SetUp() override { savedMode = DisplayMode; }
    void TearDown() override { DisplayMode = savedMode; }

    // A window of the table's row `row` with the texture set, the world and
    // the retained lists of its context.
    std::unique_ptr<GlTestWindow> OpenRow(int row)
    {
        DisplayMode.ResolutionIndex = row;
        const Resolution view = DisplayMode.CurrentResolution();
        auto window = std::make_unique<GlTestWindow>(view.width, view.height);
        LoadTextureSet();
        BuildGlyphLists(FontTexture.glName);
        static bool shaped = false;
        if (!shaped)
            BuildWorld();
        else
            RebuildWorld();
        shaped = true;
        MakeRetainedLists();
        return window;
    }

    WorkingDirectory inArt{ArtFolder};
    TempDir pictures;
    DisplayModeState savedMode;
};
}  // namespace

TEST_F(PictureCheck, GameAndRetainedFramesAreTheSameAtEverySize)
{
    for (int row = 0; row < ResolutionCount; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        const auto window = OpenRow(row);
        ASSERT_TRUE(window->opened);
        ScriptedScene scene(1u);
        ASSERT_TRUE(ChooseQuietSeed(scene, Game, Frames));
        ExpectSamePictures(CompareCases(scene, Frames, ArtFolder, pictures.Path()));
    }
}

// A player's own water image with alpha: the water is still blended over
// what lies below it.
TEST_F(PictureCheck, TranslucentWaterStillBlends)
{
    Texture water;
    ASSERT_TRUE(ReadTgaFile(water, (ArtFolder + "/art/Water.tga").c_str()));
    std::vector<std::uint8_t> bgra;
    for (std::size_t texel = 0; texel * 3 < water.pixels.size(); ++texel) {
        const std::uint8_t *rgb = &water.pixels[texel * 3];
        bgra.insert(bgra.end(), {rgb[2], rgb[1], rgb[0], static_cast<std::uint8_t>(64 + texel % 128)});
    }
    const TempDir art;
    art.Write("art/Water.tga", TgaFile(water.width, water.height, 32, bgra));
    std::filesystem::copy_file(ArtFolder + "/art/Shotgun1.tga", art.Path() + "/art/Shotgun1.tga");

    const auto window = OpenRow(0);
    ASSERT_TRUE(window->opened);
    {
        const WorkingDirectory inOwnArt(art.Path());
        RebuildWorld();
    }
    EXPECT_TRUE(HasTranslucentTexels(WaterTexture));
    ScriptedScene scene(1u);
    ASSERT_TRUE(ChooseQuietSeed(scene, Game, Frames));
    ExpectSamePictures(CompareCases(scene, Frames, art.Path(), pictures.Path()));
}
