// SPDX-License-Identifier: GPL-2.0-or-later
// The scripted scene drawn both ways, the game's own frame and the retained
// frame of the game's own draw order, in every view of the picture check and at
// every size of the resolution table: the pixels must be the same.

#include "assets/texture_set.h"
#include "assets/tga_reader.h"
#include "bench/demo_picture_check.h"
#include "bench/picture_check.h"
#include "bench/reference_frames.h"
#include "common/build_config.h"
#include "demo/demo_file.h"
#include "display/display.h"
#include "display/display_modes.h"
#include "display/render_state.h"
#include "shell/game_objects.h"
#include "tests/assets/test_files.h"
#include "tests/assets/wave_mix.h"
#include "tests/support/gl_test_window.h"
#include "tests/support/live_world.h"
#include "world/colour_scheme.h"
#include "world/font.h"
#include "world/sprite_coverage.h"
#include "world/world_scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace {
// Frames played before each comparison: the balls are up, the shot flies.
constexpr int Frames = 6;
const std::string ArtFolder = VANTREL_TEST_RUNTIME_DIR;
const std::string GoldenDemo = VANTREL_TEST_GOLDEN_DEMO;
// Real play is compared every this many frames.
constexpr std::uint32_t DemoFrameStep = 50;
// The scripted scene's game.
GameObjects Game;

void ExpectSamePicture(const PictureComparison &pictures)
{
    EXPECT_EQ(pictures.different, 0);
    EXPECT_GE(pictures.drawnShare, 0.5);
}

// Level and looking down with the shot and gun in the untinted and the
// blue-grey scheme: the views a check of one more world build needs.
std::vector<PictureCase> FewCases()
{
    return {{1, true, 0.0}, {1, true, 40.0}, {2, true, -40.0}};
}

void ExpectSameFewCases(ScriptedScene &scene, const std::string &folder)
{
    for (const PictureCase &view : FewCases()) {
        SCOPED_TRACE("colour scheme " + std::to_string(view.scheme) + ", pitch " + std::to_string(view.pitch));
        const CaseComparison c = CompareCase(scene, Game, view, Frames, folder);
        ExpectSamePicture(c.pictures);
        EXPECT_TRUE(c.shotShown);
    }
    scene.SetView(0.0, true);
}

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

// The game's art, its own sounds silent.
class PictureCheck : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        UseWaveOutputWithoutFile();
        Game.sounds = &GameSounds.emplace();
    }
    static void TearDownTestSuite()
    {
        Game.sounds = nullptr;
        GameSounds.reset();
    }

    void SetUp() override { savedMode = DisplayMode; }
    void TearDown() override { DisplayMode = savedMode; }

    // A window of the table's row `row` (or, resized, of `size`) with the
    // texture set, the world and the retained lists of its context.
    std::unique_ptr<GlTestWindow> OpenRow(int row, std::optional<Resolution> size = std::nullopt)
    {
        DisplayMode.ResolutionIndex = row;
        const Resolution view = size.value_or(DisplayMode.CurrentResolution());
        auto window = std::make_unique<GlTestWindow>(view.width, view.height);
        LoadTextureSet();
        BuildGlyphLists(FontTexture.glName);
        RebuildWorld();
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
        ExpectSamePictures(CompareCases(scene, Game, Frames, ArtFolder, pictures.Path()));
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
    ExpectSamePictures(CompareCases(scene, Game, Frames, art.Path(), pictures.Path()));
}

// Real play: the golden demo played through the game's own run in a window of
// every row, every 50th frame against the retained frame of the state it
// reached. Walking, turning, looking up and down, shooting, the balls landing
// and being hit all come in.
TEST_F(PictureCheck, GoldenDemoFramesAreTheSameAtEverySize)
{
    if (IsRelease10)
        GTEST_SKIP() << "the golden demo is of the current configuration";
    std::string problem;
    const auto demo = ReadPlayableDemo(GoldenDemo, problem);
    ASSERT_TRUE(demo) << problem;
    for (int row = 0; row < ResolutionCount; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        DemoPlay play;
        play.row = row;
        play.windowed = true;
        play.dataFolder = ArtFolder;
        const std::vector<FrameComparison> frames =
            CompareDemoFrames(*demo, play, DemoFrameStep, pictures.Path(), problem);
        EXPECT_EQ(problem, "");
        // The demo's game runs from its first frames to near its 388th.
        EXPECT_GE(frames.size(), 7u);
        for (const FrameComparison &frame : frames) {
            SCOPED_TRACE("frame " + std::to_string(frame.frame));
            ExpectSamePicture(frame.pictures);
        }
    }
}

// The gun sways while the player walks: its quad and its covering boxes move
// from frame to frame.
TEST_F(PictureCheck, SwayingGunIsTheSame)
{
    const auto window = OpenRow(1);
    ASSERT_TRUE(window->opened);
    ScriptedScene scene(1u);
    scene.SetWalking(true);
    ASSERT_TRUE(ChooseQuietSeed(scene, Game, 3 * Frames));
    for (const int frames : {Frames, Frames + 3, 2 * Frames, 3 * Frames}) {
        SCOPED_TRACE(std::to_string(frames) + " frames of walking");
        const CaseComparison c = CompareCase(scene, Game, {1, true, 10.0}, frames, pictures.Path());
        ExpectSamePicture(c.pictures);
        EXPECT_NE(Game.scene.gun.GunOffsetX, 0.0);  // the gun has swayed off its rest
    }
}

// A window resized to a size of no row: the view follows the window, the text
// keeps the mode's pixels.
TEST_F(PictureCheck, ResizedWindowIsTheSame)
{
    for (const Resolution size : {Resolution{720, 560}, Resolution{530, 590}}) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        const auto window = OpenRow(1, size);
        ASSERT_TRUE(window->opened);
        ScriptedScene scene(1u);
        ASSERT_TRUE(ChooseQuietSeed(scene, Game, Frames));
        ExpectSameFewCases(scene, pictures.Path());
    }
}

// F1, F2 and F3 each open the window again and rebuild the world in the new
// context; the frames after them are drawn as before.
TEST_F(PictureCheck, FramesAfterEachReopeningAreTheSame)
{
    DisplayMode.FullScreen = false;
    DisplayMode.ResolutionIndex = 0;
    // A full screen the test display cannot take is answered: a window instead.
    class AnsweringYes final : public LiveWorld {
        bool YesNo(const char *, const char *, ws::MessageIcon) override { return true; }
    } world;
    const GateOpening opening(world);
    OnWindowCreated = [] {
        LoadTextureSet();
        BuildGlyphLists(FontTexture.glName);
        RebuildWorld();
        MakeRetainedLists();
    };
    ASSERT_TRUE(ActCreateWindow());
    ScriptedScene scene(1u);
    ASSERT_TRUE(ChooseQuietSeed(scene, Game, Frames));
    const struct {
        const char *key;
        bool (*reopen)(InputState &);
    } reopenings[] = {{"F1", ActNextResolution}, {"F2", ActNextColourDepth}, {"F3", ActToggleFullScreen}};
    for (const auto &reopening : reopenings) {
        SCOPED_TRACE(reopening.key);
        ASSERT_TRUE(reopening.reopen(Game.input));
        ExpectSameFewCases(scene, pictures.Path());
    }
    ActDestroyWindow();
    OnWindowCreated = nullptr;
}

// A player's own gun image of another size, with soft edges, holes and a
// stripe of see-through texels: the covering boxes are cut from its own
// alpha.
TEST_F(PictureCheck, PlayersOwnGunImageIsTheSame)
{
    constexpr int Width = 90, Height = 70;
    std::vector<std::uint8_t> bgra;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const bool clear = (x - 45) * (x - 45) + (y - 20) * (y - 20) > 900 || (x > 30 && x < 36);
            const auto alpha = static_cast<std::uint8_t>(clear ? 0 : (x * 7 + y * 3) % 256);
            bgra.insert(bgra.end(), {static_cast<std::uint8_t>(x * 2), static_cast<std::uint8_t>(y * 3), 200, alpha});
        }
    const TempDir art;
    art.Write("art/Shotgun1.tga", TgaFile(Width, Height, 32, bgra));
    std::filesystem::copy_file(ArtFolder + "/art/Water.tga", art.Path() + "/art/Water.tga");

    const auto window = OpenRow(2);
    ASSERT_TRUE(window->opened);
    {
        const WorkingDirectory inOwnArt(art.Path());
        RebuildWorld();
    }
    ASSERT_EQ(GunTexture.width, static_cast<std::uint32_t>(Width));
    ScriptedScene scene(1u);
    ASSERT_TRUE(ChooseQuietSeed(scene, Game, Frames));
    ExpectSameFewCases(scene, pictures.Path());
    RebuildWorld();
}
