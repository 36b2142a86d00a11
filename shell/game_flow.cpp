// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/game_flow.h"

#include "assets/sound_catalogue.h"
#include "assets/texture_set.h"
#include "common/data_files.h"
#include "common/game_flags.h"
#include "common/held_actions.h"
#include "common/outside_gate.h"
#include "common/random.h"
#include "common/sound_request.h"
#include "common/system_folders.h"
#include "display/display.h"
#include "display/display_modes.h"
#include "shell/action_router.h"
#include "shell/frame_body.h"
#include "shell/frame_loop.h"
#include "shell/game_objects.h"
#include "shell/settings_file.h"
#include "shell/window_procedure.h"
#include "world/colour_scheme.h"
#include "world/font.h"
#include "world/gun_sway.h"
#include "world/world_scene.h"

namespace {

// Every new GL context needs the textures and the world list made again.
void MakeContextObjects()
{
    const std::vector<std::string> refusedBitmaps = LoadTextureSet();
    // The glyph lists bind the font texture, so they follow its load.
    BuildGlyphLists(FontTexture.glName);
    for (const std::string &text : refusedBitmaps)
        ws::MessageBoxOk(text.c_str(), "Error", ws::MessageIcon::Error);
    RebuildWorld();
    WindowOpened(Game.scene);
}

void StartSounds(SoundBank &sounds, const PlayerSettings &settings)
{
    BindSoundRequests([&sounds](int slot) { sounds.Play(slot, false); });
    LoadSoundCatalogue(sounds);
    SetCatalogueVolumes(sounds, settings.musicVolume, settings.effectsVolume);
    sounds.Play(StorySlot, false);
    Input.HoldAction(Code::ActIntroMusic);
}

// Steady steps count from here; the display the gate asks about is that of
// the window just opened.
void StartPace(StepPace pace, bool vsync)
{
    Game.steadySteps.reset();
    if (StepsSteadilyOnThisDisplay(pace, vsync))
        Game.steadySteps.emplace(SystemMilliseconds());
}

RunOutcome Outcome(int exitCode)
{
    RunOutcome outcome;
    outcome.exitCode = exitCode;
    outcome.score = Game.player ? Game.player->Score() : 0;
    outcome.ending = Flags.GameWon ? Ending::Won : Flags.GameOver ? Ending::Lost : Ending::Quit;
    outcome.frames = GateTally().frames;
    outcome.gameMilliseconds = GateTally().GameMilliseconds();
    return outcome;
}

}  // namespace

namespace {

RunOutcome RunInGate(const GameOptions &options, const PlayerSettings &settings)
{
    // --windowed and the settings file's windowed are one request.
    if (options.windowed || settings.windowed)
        StartWindowed();
    const std::optional<int> row = options.resolutionRow ? options.resolutionRow : settings.resolutionRow;
    if (row) {
        DisplayMode.ResolutionIndex = *row;
        DisplayMode.DesktopOffered = *row == DesktopRow;
    }
    DisplayMode.TextScale = options.textScale.value_or(settings.textScale);
    SetDataSearchFolders(DataSearchFolders(options.dataFolder, ProgramFolder(), VANTREL_DATA_FROM_PROGRAM));
    Input.ResetKeyMap();
    Input.ClearHeldActions();
    ApplySettings(settings);
    OnWindowCreated = MakeContextObjects;
    if (!RunAction(Code::ActCreateWindow))
        return Outcome(1);

    // The balls take their first resting spots from the generator's fixed
    // start, so the first row is the same on every run.
    Game.balls.emplace();
    Game.shot.emplace();
    Game.sounds.emplace();
    StartSounds(*Game.sounds, settings);
    BuildWorld();
    Game.player.emplace();
    MouseLook = [](double turn, double look) {
        Game.player->Turn(turn);
        Game.player->Look(look);
    };
    Game.song = FirstSongSlot;
    Game.scene = SceneState{};
    Flags.GameStarted = false;
    Flags.GameOver = false;
    Flags.GameWon = false;
    SeedRandom(static_cast<std::uint32_t>(CalendarSeconds()));

    DrawFrame = [](const FrameView &view) { RunGameFrame(Game, view); };
    StartPace(options.pace.value_or(settings.pace), settings.vsync);
    const bool ran = RunFrameLoop();
    Game.steadySteps.reset();
    if (!ran)
        return Outcome(1);  // a window opening failed; it has told the user and released all
    RunAction(Code::ActDestroyWindow);
    return Outcome(0);
}

}  // namespace

RunOutcome RunGame(OutsideWorld &world, const GameOptions &options, const PlayerSettings &settings)
{
    const GateOpening opening(world);
    return RunInGate(options, settings);
}
