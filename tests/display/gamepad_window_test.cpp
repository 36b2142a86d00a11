// SPDX-License-Identifier: GPL-2.0-or-later
// Game pads against the real window-system stand-in: SDL's virtual joysticks
// plugged in, pressed and pulled out, their messages handed to the game's
// window procedure as the frame loop would.
#include "common/held_actions.h"
#include "common/outside_gate.h"
#include "common/virtual_keys.h"
#include "demo/demo_reader.h"
#include "demo/demo_writer.h"
#include "demo/playback.h"
#include "display/window_system.h"
#include "shell/settings.h"
#include "shell/settings_file.h"
#include "shell/window_procedure.h"
#include "tests/support/live_world.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

using Kind = ws::WindowMessage::Kind;

// The platform with the pads' clock set by the test.
class PadClockWorld final : public LiveWorld {
public:
    std::uint32_t PadClock() override { return clockMs; }
    std::uint32_t clockMs = 1000;
};

// One virtual pad with every standard button and axis.
struct VirtualPad {
    int device = -1;
    SDL_Joystick *joystick = nullptr;

    VirtualPad()
    {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Vantrel test pad";
        device = SDL_JoystickAttachVirtualEx(&desc);
        if (device >= 0)
            joystick = SDL_JoystickOpen(device);
    }
    ~VirtualPad() { Unplug(); }
    void Unplug()
    {
        if (!joystick)
            return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
        SDL_JoystickClose(joystick);
        joystick = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id)
                SDL_JoystickDetachVirtual(i);
    }
    void Button(SDL_GameControllerButton button, bool down)
    {
        SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0);
    }
    void Axis(SDL_GameControllerAxis axis, Sint16 value) { SDL_JoystickSetVirtualAxis(joystick, axis, value); }
};

// The game the window procedure changes; fresh for each test.
GameState game;

// Every message the stand-in has up to the next frame, each handed to the
// window procedure.
std::vector<ws::WindowMessage> Drain()
{
    std::vector<ws::WindowMessage> messages;
    ws::WindowMessage message;
    while (ws::PeekWindowMessage(message)) {
        WindowProcedure(game, message);
        messages.push_back(message);
    }
    return messages;
}

using ActionEvent = std::pair<Kind, ActionCode>;
using ActionEvents = std::vector<ActionEvent>;

// The pad's action messages among `messages`, as (down or up, action); a pad
// makes no key messages.
ActionEvents Actions(const std::vector<ws::WindowMessage> &messages)
{
    ActionEvents actions;
    for (const ws::WindowMessage &m : messages) {
        EXPECT_NE(m.kind, Kind::KeyDown);
        EXPECT_NE(m.kind, Kind::KeyUp);
        if (m.kind == Kind::PadActionDown || m.kind == Kind::PadActionUp)
            actions.emplace_back(m.kind, m.action);
    }
    return actions;
}

bool Held(ActionCode code)
{
    return std::find(game.input.HeldActions.begin(), game.input.HeldActions.end(), code) != game.input.HeldActions.end();
}

bool AnyHeld()
{
    return std::any_of(game.input.HeldActions.begin(), game.input.HeldActions.end(), [](ActionCode c) { return c != NoAction; });
}

double turned = 0;
double looked = 0;

class GamepadWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Registered for each test, with the test's world in the gate: pads
        // are looked for from the first registration on, timed by its clock.
        ASSERT_TRUE(ws::RegisterWindowClass());
        game = GameState{};
        game.input.ResetKeyMap();
        turned = looked = 0;
        MouseLook = [](double turn, double look) {
            turned += turn;
            looked += look;
        };
        ws::SetPadFeel(ws::PadFeel{});
        ws::SetPadActions(ws::DefaultPadActions);
        Drain();
        // The first Look after the clock changed hands spans the change.
        turned = looked = 0;
    }
    void TearDown() override
    {
        MouseLook = nullptr;
        ws::UnregisterWindowClass();
    }

    PadClockWorld world;
    GateOpening opening{world};
};

ActionEvents Only(Kind kind, ActionCode action)
{
    return ActionEvents{{kind, action}};
}

// The pad must be plugged in and seen before it is pressed.
VirtualPad PluggedPad()
{
    VirtualPad pad;
    EXPECT_GE(pad.device, 0) << SDL_GetError();
    EXPECT_TRUE(SDL_IsGameController(pad.device));
    Drain();
    return pad;
}

TEST_F(GamepadWindowTest, ButtonsHoldTheirActionsAndFreeTheirSlots)
{
    struct Case {
        SDL_GameControllerButton button;
        ActionCode code;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_A, Code::ActJump},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Code::ActFire},
        {SDL_CONTROLLER_BUTTON_START, Code::ActNewGame},
        {SDL_CONTROLLER_BUTTON_BACK, Code::ActNextColourScheme},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Code::ActPreviousSong},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Code::ActNextSong},
    };
    VirtualPad pad = PluggedPad();
    for (const Case &c : cases) {
        pad.Button(c.button, true);
        EXPECT_EQ(Actions(Drain()), Only(Kind::PadActionDown, c.code)) << c.code;
        EXPECT_TRUE(Held(c.code)) << c.code;
        pad.Button(c.button, false);
        EXPECT_EQ(Actions(Drain()), Only(Kind::PadActionUp, c.code)) << c.code;
        EXPECT_FALSE(AnyHeld()) << c.code;
    }
}

TEST_F(GamepadWindowTest, TheRightTriggerFiresAndNoOtherControlActs)
{
    VirtualPad pad = PluggedPad();
    pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    EXPECT_EQ(Actions(Drain()), Only(Kind::PadActionDown, Code::ActFire));
    EXPECT_TRUE(Held(Code::ActFire));
    pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
    EXPECT_EQ(Actions(Drain()), Only(Kind::PadActionUp, Code::ActFire));

    // Nothing on the pad quits, or does anything it was not given; the
    // buttons without a default action wait for the settings file's.
    for (const SDL_GameControllerButton button :
         {SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_GUIDE,
          SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_LEFTSTICK, SDL_CONTROLLER_BUTTON_RIGHTSTICK,
          SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN})
        pad.Button(button, true);
    pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
    EXPECT_TRUE(Drain().empty());
    EXPECT_FALSE(AnyHeld());
}

TEST_F(GamepadWindowTest, TheLeftStickWalksBeyondTheDeadZoneOnly)
{
    // The dead zone is a quarter of full deflection: 8192 of 32767.
    struct Case {
        SDL_GameControllerAxis axis;
        Sint16 value;
        int key;  // held at that deflection, 0 for none
    };
    const Case cases[] = {
        {SDL_CONTROLLER_AXIS_LEFTY, -32768, VkW}, {SDL_CONTROLLER_AXIS_LEFTY, -8300, VkW},
        {SDL_CONTROLLER_AXIS_LEFTY, -8000, 0},    {SDL_CONTROLLER_AXIS_LEFTY, 8300, VkS},
        {SDL_CONTROLLER_AXIS_LEFTY, 0, 0},        {SDL_CONTROLLER_AXIS_LEFTX, -20000, VkA},
        {SDL_CONTROLLER_AXIS_LEFTX, 8000, 0},     {SDL_CONTROLLER_AXIS_LEFTX, 32767, VkD},
        {SDL_CONTROLLER_AXIS_LEFTX, 0, 0},
    };
    const std::pair<int, ActionCode> walking[] = {
        {VkW, Code::ActForward}, {VkS, Code::ActBack}, {VkA, Code::ActStrafeLeft}, {VkD, Code::ActStrafeRight}};
    VirtualPad pad = PluggedPad();
    for (const Case &c : cases) {
        pad.Axis(c.axis, c.value);
        Drain();
        for (const auto &[key, code] : walking) {
            EXPECT_FALSE(game.input.KeyDown[static_cast<std::size_t>(key)]) << c.value << " key " << key;
            EXPECT_EQ(Held(code), key == c.key) << c.value << " code " << code;
        }
    }
}

TEST_F(GamepadWindowTest, TheRightStickTurnsByDeflectionAndTime)
{
    // 180 degrees a second at full deflection.
    struct Case {
        Sint16 x;
        Sint16 y;
        std::uint32_t ms;
        double turn;
        double look;
    };
    const Case cases[] = {
        {32767, 0, 500, 90.0, 0.0},
        {32767, 0, 100, 18.0, 0.0},
        {16384, 0, 500, 45.0, 0.0},
        {0, -32768, 250, 0.0, -45.0},
        {-16384, 16384, 1000, -90.0, 90.0},
        {32767, 8000, 500, 90.0, 0.0},  // the look inside the dead zone
        {8000, -8000, 1000, 0.0, 0.0},  // both inside
    };
    VirtualPad pad = PluggedPad();
    for (const Case &c : cases) {
        pad.Axis(SDL_CONTROLLER_AXIS_RIGHTX, c.x);
        pad.Axis(SDL_CONTROLLER_AXIS_RIGHTY, c.y);
        Drain();
        turned = looked = 0;
        world.clockMs += c.ms;
        const std::vector<ws::WindowMessage> messages = Drain();
        EXPECT_NEAR(turned, c.turn, 0.01) << c.x << "," << c.y;
        EXPECT_NEAR(looked, c.look, 0.01) << c.x << "," << c.y;
        EXPECT_LE(messages.size(), 1u);  // one Look a frame
    }
}

// The settings file's [gamepad] dead zone and turn speed, applied as start-up
// applies them, rule both sticks. The zone is 16384 of 32767 written to the
// last digit, so a stick can rest exactly on its edge, which counts as rest.
TEST_F(GamepadWindowTest, TheSettingsFilesDeadZoneAndTurnSpeedRuleTheSticks)
{
    constexpr Sint16 Edge = 16384;
    char text[128];
    std::snprintf(text, sizeof text, "[gamepad]\ndead_zone = %.17g\nturn_speed = 90\n", Edge / 32767.0);
    std::vector<std::string> problems;
    const PlayerSettings settings = ParseSettings(text, "s.ini", problems);
    ASSERT_TRUE(problems.empty()) << problems[0];
    ApplySettings(settings, game.input);
    VirtualPad pad = PluggedPad();

    struct Walk {
        SDL_GameControllerAxis axis;
        Sint16 value;
        ActionCode held;  // at that deflection, NoAction for none
    };
    const Walk walks[] = {
        {SDL_CONTROLLER_AXIS_LEFTY, -Edge, NoAction},
        {SDL_CONTROLLER_AXIS_LEFTY, -Edge - 1, Code::ActForward},
        {SDL_CONTROLLER_AXIS_LEFTY, 12000, NoAction},  // beyond the game's own zone, inside this one
        {SDL_CONTROLLER_AXIS_LEFTY, Edge, NoAction},
        {SDL_CONTROLLER_AXIS_LEFTY, Edge + 1, Code::ActBack},
        {SDL_CONTROLLER_AXIS_LEFTY, 0, NoAction},
        {SDL_CONTROLLER_AXIS_LEFTX, -Edge, NoAction},
        {SDL_CONTROLLER_AXIS_LEFTX, -Edge - 1, Code::ActStrafeLeft},
        {SDL_CONTROLLER_AXIS_LEFTX, Edge, NoAction},
        {SDL_CONTROLLER_AXIS_LEFTX, Edge + 1, Code::ActStrafeRight},
        {SDL_CONTROLLER_AXIS_LEFTX, 0, NoAction},
    };
    for (const Walk &w : walks) {
        pad.Axis(w.axis, w.value);
        Drain();
        for (const ActionCode code : {Code::ActForward, Code::ActBack, Code::ActStrafeLeft, Code::ActStrafeRight})
            EXPECT_EQ(Held(code), code == w.held) << w.axis << " at " << w.value << ", action " << code;
    }

    // 90 degrees a second at full deflection.
    struct Turn {
        Sint16 x;
        Sint16 y;
        double turn;  // over one second
        double look;
    };
    const Turn turns[] = {
        {Edge, 0, 0.0, 0.0},
        {-Edge, Edge, 0.0, 0.0},
        {Edge + 1, 0, 90.0 * (Edge + 1) / 32767.0, 0.0},
        {12000, -32767, 0.0, -90.0},
        {32767, Edge, 90.0, 0.0},
    };
    for (const Turn &t : turns) {
        pad.Axis(SDL_CONTROLLER_AXIS_RIGHTX, t.x);
        pad.Axis(SDL_CONTROLLER_AXIS_RIGHTY, t.y);
        Drain();
        turned = looked = 0;
        world.clockMs += 1000;
        Drain();
        EXPECT_NEAR(turned, t.turn, 0.01) << t.x << "," << t.y;
        EXPECT_NEAR(looked, t.look, 0.01) << t.x << "," << t.y;
    }
}

TEST_F(GamepadWindowTest, UnpluggingReleasesEverythingHeld)
{
    VirtualPad pad = PluggedPad();
    pad.Button(SDL_CONTROLLER_BUTTON_A, true);
    pad.Button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);
    pad.Axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    Drain();
    ASSERT_TRUE(Held(Code::ActJump) && Held(Code::ActFire) && Held(Code::ActForward));

    pad.Unplug();
    Drain();
    EXPECT_FALSE(AnyHeld());
    turned = 0;
    world.clockMs += 500;
    Drain();
    EXPECT_EQ(turned, 0.0);
}

TEST_F(GamepadWindowTest, EveryPadActsAndAnActionEndsWithItsLastHolder)
{
    VirtualPad first = PluggedPad();
    VirtualPad second = PluggedPad();
    first.Button(SDL_CONTROLLER_BUTTON_A, true);
    second.Button(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_EQ(Actions(Drain()), Only(Kind::PadActionDown, Code::ActJump));
    first.Unplug();
    EXPECT_TRUE(Actions(Drain()).empty());
    EXPECT_TRUE(Held(Code::ActJump));
    second.Button(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_EQ(Actions(Drain()), Only(Kind::PadActionUp, Code::ActJump));

    second.Axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    Drain();
    turned = 0;
    world.clockMs += 1000;
    Drain();
    EXPECT_NEAR(turned, 180.0, 0.01);
}

TEST_F(GamepadWindowTest, APadsReleaseOutlivesTheWindowsClosing)
{
    VirtualPad pad = PluggedPad();
    pad.Button(SDL_CONTROLLER_BUTTON_A, true);
    Drain();
    ASSERT_TRUE(ws::CreateGameWindow("pad test", 64, 64, false, ws::PixelFormat{}));
    pad.Button(SDL_CONTROLLER_BUTTON_A, false);
    SDL_PumpEvents();  // the release is queued, then the window goes (a mode change)
    ASSERT_TRUE(ws::DestroyGameWindow());
    EXPECT_EQ(Actions(Drain()), Only(Kind::PadActionUp, Code::ActJump));
    EXPECT_FALSE(AnyHeld());
}

// The settings file's keys are the keyboard's: unbinding fire's and walking's
// keys leaves the pad firing and walking, and [gamepad] binds its buttons.
TEST_F(GamepadWindowTest, PadsActWhateverKeysTheSettingsFileUnbinds)
{
    std::vector<std::string> problems;
    const PlayerSettings settings = ParseSettings(
        "[keys]\nunbind = F5\nunbind = W\nwalk_forward = Z\n[gamepad]\nscreenshot = y\nunbind = a\n", "s.ini",
        problems);
    ASSERT_TRUE(problems.empty()) << problems[0];
    game.input.ResetKeyMap();
    ApplySettings(settings, game.input);
    ASSERT_EQ(game.input.KeyMap[VkW], VkW);
    ASSERT_EQ(game.input.KeyMap[VkF5], VkF5);

    VirtualPad pad = PluggedPad();
    pad.Button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);
    pad.Button(SDL_CONTROLLER_BUTTON_Y, true);
    pad.Button(SDL_CONTROLLER_BUTTON_A, true);
    ActionEvents actions = Actions(Drain());
    std::sort(actions.begin(), actions.end());
    EXPECT_EQ(actions, (ActionEvents{{Kind::PadActionDown, Code::ActScreenshot},
                                     {Kind::PadActionDown, Code::ActForward},
                                     {Kind::PadActionDown, Code::ActFire}}));
    EXPECT_TRUE(Held(Code::ActFire) && Held(Code::ActForward) && Held(Code::ActScreenshot));
    EXPECT_FALSE(Held(Code::ActJump));
}

}  // namespace

namespace {

// A stick held while a demo plays: the window system times the stick's
// turning by the pads' own clock, so the Look messages the playback takes
// live (and drops) use up none of the clock readings the recording holds for
// the game.
// Three frames of a game that only quits.
std::optional<PlayableDemo> ThreeFrames()
{
    DemoWriter writer(BuiltConfiguration);
    writer.Settings(DefaultDemoSettings());
    for (const std::uint32_t reading : {5000u, 5000u, 5001u})
        writer.Clock(reading);
    writer.Seed(1765650000);
    writer.Pace(false);
    for (std::uint32_t frame = 0; frame < 3; ++frame) {
        writer.Frame();
        writer.Clock(5017 + 17 * frame);
    }
    writer.End({0, Ending::Quit, 3, 5051 - 5000});
    std::string problem;
    std::optional<PlayableDemo> demo = PlayableDemoOf(writer.Take(), problem);
    EXPECT_TRUE(demo) << problem;
    return demo;
}

// While a demo plays with the viewer's controls, the pad's triggers change
// its speed (whatever the game's settings give them, the left trigger
// nothing), and nothing of it reaches the game; afterwards the pad makes
// only its actions' messages again.
TEST_F(GamepadWindowTest, APadsTriggersAreTheViewersWhileADemoPlays)
{
    const std::optional<PlayableDemo> demo = ThreeFrames();
    ASSERT_TRUE(demo);
    VirtualPad pad = PluggedPad();
    PlaybackOptions options(Pace::AsFastAsItCan);
    options.viewerControls = true;
    {
        Playback playback(*demo, options, world);
        GateOpening playing(playback);
        for (int reading = 0; reading < 3; ++reading)
            SystemMilliseconds();
        CalendarSeconds();
        StepsSteadilyOnThisDisplay(StepPace::Auto, true);
        const struct {
            SDL_GameControllerAxis trigger;  // pressed after the frame starts
            int speedStepAfter;              // seen as the next frame's messages are taken
        } frames[] = {
            {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1},
            {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0},
            {SDL_CONTROLLER_AXIS_TRIGGERLEFT, -1},
        };
        for (const auto &frame : frames) {
            FrameStarts();
            SystemMilliseconds();
            pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
            pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
            SDL_PumpEvents();
            ws::WindowMessage message;
            ws::PeekWindowMessage(message);  // let go, so the press is a new one
            pad.Axis(frame.trigger, 32767);
            while (ws::PeekWindowMessage(message) && message.kind != Kind::Quit)
                ADD_FAILURE() << "the game was handed a message of kind " << static_cast<int>(message.kind);
            EXPECT_EQ(playback.Frames().SpeedStep(), frame.speedStepAfter);
        }
    }
    EXPECT_FALSE(ws::PadButtonsReported());
    pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
    pad.Button(SDL_CONTROLLER_BUTTON_B, true);
    Drain();
    pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
    EXPECT_TRUE(Drain().empty());
}

TEST_F(GamepadWindowTest, AStickHeldDuringAPlaybackKeepsItInStep)
{
    const std::optional<PlayableDemo> demo = ThreeFrames();
    ASSERT_TRUE(demo);

    VirtualPad pad = PluggedPad();
    pad.Axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    Playback playback(*demo, PlaybackOptions(Pace::AsFastAsItCan), world);
    std::optional<GateOpening> playing(std::in_place, playback);
    std::vector<std::uint32_t> readings = {SystemMilliseconds(), SystemMilliseconds(), SystemMilliseconds()};
    CalendarSeconds();
    StepsSteadilyOnThisDisplay(StepPace::Auto, true);
    for (int frame = 0; frame < 3; ++frame) {
        world.clockMs += 16;  // the stick turns on through every frame
        ws::WindowMessage message;
        while (ws::PeekWindowMessage(message))
            ASSERT_NE(message.kind, Kind::Quit);
        FrameStarts();
        readings.push_back(SystemMilliseconds());
    }
    playing.reset();
    const PlaybackResult result = playback.Finish({0, Ending::Quit, 3, 51});
    EXPECT_EQ(result.outOfStep, "");
    EXPECT_EQ(readings, (std::vector<std::uint32_t>{5000, 5000, 5001, 5017, 5034, 5051}));
    EXPECT_EQ(turned, 0.0);  // the live stick reached nothing
}

}  // namespace
