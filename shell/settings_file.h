#pragma once
#include "shell/settings.h"

#include <cstddef>
#include <ostream>
#include <string>

// The player's settings file, read once at start-up and never written.

// $XDG_CONFIG_HOME/vantrel/settings.ini, or $HOME/.config/vantrel/settings.ini
// when XDG_CONFIG_HOME is unset, empty or relative; "" when there is no home
// either. Either argument may be null.
std::string SettingsPath(const char *configHome, const char *home);

// The longest settings file read, in bytes; a longer one is skipped whole.
constexpr std::size_t MaxSettingsBytes = 4 * 1024 * 1024;

// Reads the file at `path`: no file gives the defaults silently; a file that
// cannot be read, is not a regular file (a folder or a FIFO: never waited
// on) or is longer than MaxSettingsBytes, and every bad line of one that is
// read, is reported to `errors`, one problem a line.
PlayerSettings LoadSettingsFile(const std::string &path, std::ostream &errors);

// Puts settings into effect before the first window opens: the key map
// (freed keys back to their own codes, then the bindings, after
// ResetKeyMap), mouse and pad feel and swap pacing. `windowed` is the
// caller's, as it joins the command line's.
void ApplySettings(const PlayerSettings &settings);
