#pragma once
#include "shell/settings.h"

#include <ostream>
#include <string>

// The player's settings file, read once at start-up and never written.

// $XDG_CONFIG_HOME/vantrel/settings.ini, or $HOME/.config/vantrel/settings.ini
// when XDG_CONFIG_HOME is unset, empty or relative; "" when there is no home
// either. Either argument may be null.
std::string SettingsPath(const char *configHome, const char *home);

// Reads the file at `path`: no file gives the defaults silently; a file that
// cannot be read, and every bad line of one that can, is reported to
// `errors`, one problem a line.
PlayerSettings LoadSettingsFile(const std::string &path, std::ostream &errors);

// Puts settings into effect before the first window opens: the key map
// (freed keys back to their own codes, then the bindings, after
// ResetKeyMap), mouse and pad feel and swap pacing. `windowed` is the
// caller's, as it joins the command line's.
void ApplySettings(const PlayerSettings &settings);
