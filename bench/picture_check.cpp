// SPDX-License-Identifier: GPL-2.0-or-later
#include "bench/picture_check.h"

#include "bench/reference_frames.h"
#include "common/action_code.h"
#include "display/window_system.h"
#include "shell/frame_body.h"
#include "shell/frame_loop.h"
#include "shell/game_objects.h"
#include "world/colour_scheme.h"
#include "world/screenshot.h"
#include "world/world_scene.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace {
// Three pitches for each colour scheme, with and without the shot and gun: 2 x 3 x 3 fills the 18
// places of PictureCaseCount, so a pitch added here needs that count raised too.
constexpr double Pitches[] = {-40.0, 0.0, 40.0};
constexpr const char *RetainedName = "retained-case.bmp";
constexpr const char *GunlessFolder = "gunless";

void Enter(const std::string &folder)
{
    if (chdir(folder.c_str()) != 0)
        std::printf("cannot enter %s\n", folder.c_str());
}

// The world rebuilt from the art in `folder`, which stays the working
// directory.
void RebuildFrom(const std::string &folder)
{
    // The folder is entered first because the world build reads its art relative to the working
    // directory.
    Enter(folder);
    RebuildWorld();
}

// A copy of the art without the gun's image: the water is the only other
// image the world build reads.
std::string MakeGunlessArt(const std::string &dataFolder, const std::string &folder)
{
    namespace fs = std::filesystem;
    const fs::path gunless = fs::path(folder) / GunlessFolder;
    fs::create_directories(gunless / "art");
    fs::copy_file(fs::path(dataFolder) / "art/Water.tga", gunless / "art/Water.tga",
                  fs::copy_options::overwrite_existing);
    return gunless.string();
}

}  // namespace

// Plays the same scene twice from its start: unseen, to get the record of each frame, then drawn
// by the game. The last record and the last drawn frame therefore show the same moment. `frames`
// must be at least 1, or there is no last record to take.
CaseComparison CompareCase(ScriptedScene &scene, GameObjects &game, const PictureCase &view, int frames,
                           const std::string &folder)
{
    scene.SetScheme(view.scheme);
    scene.SetView(view.pitch, view.shotAndGun);
    LogicRun run = RunSceneUnseen(scene, game, frames);
    FrameRecord &record = run.frames.back();
    record.gunHidden = !view.shotAndGun;

    const std::string working = std::filesystem::current_path().string();
    // Both pictures are written and compared under bare file names, so the working directory stays
    // `folder` until they are removed.
    Enter(folder);
    scene.Start(game);
    AdvanceScript();
    for (int frame = 0; frame < frames; ++frame) {
        // Held for the last frame only: with 20 frames, at frame 19.
        if (frame + 1 == frames)
            game.input.HoldAction(Code::ActScreenshot);
        game.flags.WalkedThisFrame = false;
        RunHeldActions(game);
        RunGameFrame(game, FrameView{});
        AdvanceScript();
    }
    // Released here so that the next case does not start with the key still held.
    game.input.ReleaseAction(Code::ActScreenshot);
    DrawRetainedPicture(record);
    WriteScreenshot(RetainedName);
    ws::SwapBuffers();
    const CaseComparison compared{view, ComparePictures(ScreenshotFileName, RetainedName), record.shotDrawn};
    std::remove(ScreenshotFileName);
    std::remove(RetainedName);
    Enter(working);
    return compared;
}
std::array<PictureCase, PictureCaseCount> PictureCases()
{
    // The gun is the outermost loop, so entries 0 to 8 have it and 9 to 17 do not. CompareCases
    // relies on this order to change the art just once.
    std::array<PictureCase, PictureCaseCount> cases{};
    int next = 0;
    for (const bool shotAndGun : {true, false})
        for (int scheme = 0; scheme < ColourSchemeCount; ++scheme)
            for (const double pitch : Pitches)
                cases[static_cast<std::size_t>(next++)] = {scheme, shotAndGun, pitch};
    return cases;
}

// Both folders should be absolute paths, since the working directory changes between them along
// the way.
std::array<CaseComparison, PictureCaseCount> CompareCases(ScriptedScene &scene, GameObjects &game, int frames,
                                                          const std::string &dataFolder, const std::string &folder)
{
    const int scheme = scene.Scheme();
    const std::string gunless = MakeGunlessArt(dataFolder, folder);
    std::array<CaseComparison, PictureCaseCount> results{};
    std::size_t next = 0;
    for (const PictureCase &view : PictureCases()) {
        // True once, at entry 9, when the case before it was the last with the gun.
        if (!view.shotAndGun && next > 0 && results[next - 1].view.shotAndGun)
            RebuildFrom(gunless);
        results[next++] = CompareCase(scene, game, view, frames, folder);
    }
    // Also leaves the gunless folder before it is deleted.
    RebuildFrom(dataFolder);
    std::filesystem::remove_all(gunless);
    scene.SetView(0.0, true);
    scene.SetScheme(scheme);
    return results;
}

void PrintCaseVerdict(const std::array<CaseComparison, PictureCaseCount> &cases)
{
    int same = 0;
    for (const CaseComparison &c : cases) {
        // Two nearly blank pictures would match as well, so a case with no differing pixels but
        // 30% drawn is still listed and not counted as the same.
        if (c.pictures.different == 0 && c.pictures.drawnShare >= 0.5) {
            ++same;
            continue;
        }
        std::printf("  colour scheme %d, %s, pitch %+.0f: %ld pixels differ (%.0f%% drawn)\n", c.view.scheme,
                    c.view.shotAndGun ? "shot and gun" : "neither", c.view.pitch, c.pictures.different,
                    100.0 * c.pictures.drawnShare);
    }
    std::printf("  %d of %d views (three colour schemes, with and without the shot and gun, looking up, level and "
                "down): the same picture\n",
                same, PictureCaseCount);
}
