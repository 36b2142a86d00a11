// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/held_actions.h"
#include "shell/settings.h"

#include <array>
#include <cstddef>
#include <ostream>
#include <string>

// The player's settings file, read once at start-up and never written.

// The longest settings file read, in bytes; a longer one is skipped whole.
constexpr std::size_t MaxSettingsBytes = 4 * 1024 * 1024;

// Reads the file at `path`: no file gives the defaults silently; a file that
// cannot be read, is not a regular file (a folder or a FIFO: never waited
// on) or is longer than MaxSettingsBytes, and every bad line of one that is
// read, is reported to `errors`, one problem a line.
PlayerSettings LoadSettingsFile(const std::string &path, std::ostream &errors);

// The key map `settings` give: the default one, then freed keys back to
// their own codes, then the bindings in order.
std::array<ActionCode, KeyCount> AppliedKeyMap(const PlayerSettings &settings);

// Puts settings into effect before the first window opens: the key map
// (AppliedKeyMap) into `input`, mouse and pad feel, the pad's actions and swap pacing. `windowed` is the
// caller's, as it joins the command line's.
void ApplySettings(const PlayerSettings &settings, InputState &input);
