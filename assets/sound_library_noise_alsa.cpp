// SPDX-License-Identifier: GPL-2.0-or-later
#include "assets/sound_library_noise.h"

#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

// Written by ALSA's calls, which come from the game thread as OpenAL opens
// its device; read after.
std::string FirstComplaint;

// OpenAL loads the same libasound the game links, so the handler set here is
// the one its ALSA backend meets.
void KeepComplaint(const char *, int, const char *, int, const char *format, ...)
{
    if (!FirstComplaint.empty())
        return;
    char text[256];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    FirstComplaint = text;
}

}  // namespace

void QuietSoundLibraries()
{
    setenv("ALSOFT_LOGLEVEL", "0", 0);  // 0: the player's own setting stays
    FirstComplaint.clear();
    snd_lib_error_set_handler(KeepComplaint);
}

std::string FirstSoundLibraryComplaint()
{
    return FirstComplaint;
}
