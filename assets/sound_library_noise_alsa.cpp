// SPDX-License-Identifier: GPL-2.0-or-later
#include "assets/sound_library_noise.h"

#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

// ALSA complains from the thread that calls it: the game's as OpenAL opens
// its device, OpenAL's mixer while it plays.
std::mutex Guard;
std::string FirstComplaint;

// OpenAL loads the same libasound the game links, so the handler set here is
// the one its ALSA backend meets.
void KeepComplaint(const char *, int, const char *, int, const char *format, ...)
{
    const std::lock_guard<std::mutex> lock(Guard);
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
    {
        const std::lock_guard<std::mutex> lock(Guard);
        FirstComplaint.clear();
    }
    snd_lib_error_set_handler(KeepComplaint);
}

std::string FirstSoundLibraryComplaint()
{
    const std::lock_guard<std::mutex> lock(Guard);
    return FirstComplaint;
}
