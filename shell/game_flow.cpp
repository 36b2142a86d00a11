// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/game_flow.h"

#include "assets/sound_catalogue.h"
#include "assets/texture_set.h"
#include "common/data_files.h"
#include "common/outside_gate.h"
#include "common/sound_request.h"
#include "common/system_folders.h"
#include "display/display.h"
#include "display/display_modes.h"
#include "shell/action_router.h"
#include "shell/frame_body.h"
#include "shell/frame_loop.h"
#include "shell/settings_file.h"
#include "shell/window_procedure.h"
#include "world/colour_scheme.h"
#include "world/font.h"
#include "world/gun_sway.h"
#include "world/world_scene.h"

namespace {

// Every new GL context needs the textures and the world list made again.
void MakeContextObjects(SceneState &scene)
{
    const std::vector<std::string> refusedBitmaps = LoadTextureSet();
    // The glyph lists bind the font texture, so they follow its load.
    BuildGlyphLists(FontTexture.glName);
    for (const std::string &text : refusedBitmaps)
        ws::MessageBoxOk(text.c_str(), "Error", ws::MessageIcon::Error);
    RebuildWorld();
    WindowOpened(scene);
}

void StartSounds(SoundBank &sounds, InputState &input, const PlayerSettings &settings)
{
    BindSoundRequests([&sounds](int slot) { sounds.Play(slot, false); });
    LoadSoundCatalogue(sounds);
    SetCatalogueVolumes(sounds, settings.musicVolume, settings.effectsVolume);
    sounds.Play(StorySlot, false);
    input.HoldAction(Code::ActIntroMusic);
}

// A captions file that is missing or refused leaves the story without them.
std::vector<Caption> StoryCaptions(bool shown)
{
    if (!shown)
        return {};
    return ReadCaptionsFile(StoryCaptionsFile).value_or(std::vector<Caption>());
}

RunOutcome Outcome(const GameState &game, int exitCode)
{
    RunOutcome outcome;
    outcome.exitCode = exitCode;
    outcome.score = game.player ? game.player->Score() : 0;
    outcome.ending = game.flags.GameWon ? Ending::Won : game.flags.GameOver ? Ending::Lost : Ending::Quit;
    outcome.frames = GateTally().frames;
    outcome.gameMilliseconds = GateTally().GameMilliseconds();
    return outcome;
}

// The hooks bound to a run's objects are let go with them.
struct RunHooks {
    RunHooks() = default;
    RunHooks(const RunHooks &) = delete;
    RunHooks &operator=(const RunHooks &) = delete;
    ~RunHooks()
    {
        OnWindowCreated = nullptr;
        MouseLook = nullptr;
        DrawFrame = nullptr;
    }
};

RunOutcome RunInGate(const GameOptions &options, const PlayerSettings &settings,
                     const std::function<void(GameObjects &)> &madeObjects)
{
    GameObjects game;
    const RunHooks hooks;
    // Up before the first object that times anything is made.
    game.clock = GameClock(settings.gameSpeed);
    const GameClockInUse clockInUse(game.clock);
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
    ApplySettings(settings, game.input);
    OnWindowCreated = [&game] { MakeContextObjects(game.scene); };
    if (!RunAction(game, Code::ActCreateWindow))
        return Outcome(game, 1);

    // The balls take their first resting spots where the grids left the
    // generator's fixed start, so the first row is the same on every run.
    game.balls.emplace(game.random);
    game.shot.emplace();
    game.sounds = &GameSounds.emplace();
    StartSounds(*game.sounds, game.input, settings);
    game.captions = StoryCaptions(options.captions || settings.captions);
    game.player.emplace();
    MouseLook = [&game](double turn, double look) {
        game.player->Turn(turn);
        game.player->Look(look);
    };
    game.random = RandomGenerator(static_cast<std::uint32_t>(CalendarSeconds()));

    DrawFrame = [&game](const FrameView &view) { RunGameFrame(game, view); };
    // The display the gate asks about is that of the window just opened.
    StartSteps(game, options.pace.value_or(settings.pace), settings.vsync);
    if (madeObjects)
        madeObjects(game);
    if (!RunFrameLoop(game))
        return Outcome(game, 1);  // a window opening failed; it has told the user and released all
    RunAction(game, Code::ActDestroyWindow);
    return Outcome(game, 0);
}

}  // namespace

RunOutcome RunGame(OutsideWorld &world, const GameOptions &options, const PlayerSettings &settings,
                   const std::function<void(GameObjects &)> &madeObjects)
{
    const GateOpening opening(world);
    return RunInGate(options, settings, madeObjects);
}
