// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <string>

// What the sound libraries would say on standard error, kept off it: the
// game says in one line of its own what matters (sound_device.h). OpenAL
// Soft's log stays off unless the player set ALSOFT_LOGLEVEL; ALSA's
// complaints are kept, not printed. Called before the first OpenAL call, as
// OpenAL reads its log level once; safe to call again.
void QuietSoundLibraries();

// ALSA's first complaint since QuietSoundLibraries, as it worded it; empty
// when it made none.
std::string FirstSoundLibraryComplaint();
