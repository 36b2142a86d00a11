// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/action_code.h"
#include "common/pad_controls.h"
#include "common/step_pace.h"
#include "display/window_system.h"
#include "shell/window_procedure.h"

#include <optional>
#include <string>
#include <vector>

// The player's settings: what the settings file can change. A default
// PlayerSettings is the game exactly as it ships.

struct KeyBinding {
    int key;  // virtual-key code
    ActionCode code;
};

struct PlayerSettings {
    std::vector<int> unbound;          // keys freed of their default action
    std::vector<KeyBinding> bindings;  // then mapped, in file order
    MouseFeel mouse;
    bool windowed = false;  // start in the window F3 gives
    bool vsync = true;
    std::optional<int> resolutionRow;  // the row the game starts in (--resolution outranks it); none: the usual one
    StepPace pace = StepPace::Auto;  // how the game's steps follow the clock
    ws::PadFeel pad;
    ws::PadActions padActions = ws::DefaultPadActions;  // the action each pad control holds
    // How many times larger every text is drawn (MinTextScale to
    // MaxTextScale; --text-scale outranks it); 0: none set, the default for
    // the size (DisplayModeState::WantedTextScale). A choice of display: a
    // demo does not hold it.
    int textScale = 0;
    bool captions = false;  // the story's words shown as it is spoken (--captions adds them)
    // The share of its speed, in per cent (MinGameSpeed to MaxGameSpeed),
    // that everything in the game runs at.
    int gameSpeed = 100;
    int musicVolume = 100;    // the songs, the intro and the story: 0 (silent) to MaxVolume
    int effectsVolume = 100;  // every other sound, likewise
};

// The limits a value must keep (inclusive).
constexpr double MinPixelsPerDegree = 0.1;
constexpr double MaxPixelsPerDegree = 1000.0;
constexpr double MinDeadZone = 0.0;
constexpr double MaxDeadZone = 0.95;
constexpr double MinTurnSpeed = 1.0;
constexpr double MaxTurnSpeed = 1440.0;
constexpr int MaxVolume = 100;  // as the sounds are recorded; 0 is silent
constexpr int MinGameSpeed = 50;
constexpr int MaxGameSpeed = 100;  // the game as it ships

// Reads an INI text:
//   [keys]     action = key name[, key name...]   unbind = key name[, ...]
//   [mouse]    pixels_per_degree = number   invert_look = bool
//   [display]  windowed = bool   vsync = bool   pace = frame|steady|auto
//              resolution = desktop (full screen at the desktop's size) or WxH of a row
//              text_scale = 1-4 (every text that many times larger; at the desktop's
//              size the default is its height over 768, rounded)
//              captions = bool (the story's words at the bottom as it is spoken)
//   [game]     game_speed = 50-100 (per cent of the game's own speed)
//   [gamepad]  dead_zone = share of full deflection   turn_speed = degrees/s
//              action = pad button name[, ...]   unbind = pad button name[, ...]
//   [audio]    music_volume = 0-100   effects_volume = 0-100 (whole numbers)
// The text goes through the INI library once. Each bad line (syntax, unknown
// section, setting, action or key name, value out of range) adds
// "fileName:line: reason" to `problems`, in line order, and changes nothing;
// the rest still applies. A value that is a single ","
// names the comma key; otherwise commas separate names.
PlayerSettings ParseSettings(const std::string &text, const std::string &fileName,
                             std::vector<std::string> &problems);
