// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "demo/demo_format.h"
#include "shell/settings.h"

#include <string>

// The player's settings as a demo keeps them, and back. Plain logic.

// What a recording stores: the controls `settings` put into effect, and
// whether the run starts windowed (--windowed or the settings file).
DemoSettings RecordedSettingsOf(const PlayerSettings &settings, bool windowed);

// The settings that make a playback run under `recorded`, whatever the
// player's own file says. False, with `problem` set, when a value lies outside
// what the settings file allows, which no recording can hold.
bool SettingsOfRecorded(const DemoSettings &recorded, PlayerSettings &settings, std::string &problem);
