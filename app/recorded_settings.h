// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "demo/demo_format.h"
#include "demo/playback.h"
#include "shell/game_options.h"
#include "shell/settings.h"

#include <string>

// The player's settings as a demo keeps them, and back. Plain logic.

// What a recording stores: the controls `settings` put into effect, the game
// speed, and whether the run starts windowed and shows captions (the
// settings file or `options` asking).
DemoSettings RecordedSettingsOf(const PlayerSettings &settings, const GameOptions &options);

// The settings that make a playback run under `recorded`, whatever the
// player's own file says; the pace is the demo's own, which the playback
// hands the game (demo/playback.h) whatever pace is asked. False, with
// `problem` set, when a value lies outside what the settings file allows,
// which no recording can hold.
bool SettingsOfRecorded(const DemoSettings &recorded, PlayerSettings &settings, std::string &problem);

// As SettingsOfRecorded, for a playback at `pace`: one as fast as the machine
// allows is not held to the display's refresh (vsync off); one in real time
// keeps the game's own vsync.
bool SettingsOfPlayback(const DemoSettings &recorded, Pace pace, PlayerSettings &settings, std::string &problem);
