// SPDX-License-Identifier: GPL-2.0-or-later
// Preloaded into the game, an OpenAL whose loopback device cannot be opened
// although the extension is named: alcGetProcAddress finds no
// alcLoopbackOpenDeviceSOFT. Everything else is OpenAL's own.
#define _GNU_SOURCE
#include <AL/alc.h>
#include <dlfcn.h>
#include <string.h>

void *alcGetProcAddress(ALCdevice *device, const ALCchar *name)
{
    typedef void *(*Lookup)(ALCdevice *, const ALCchar *);
    static Lookup real;
    if (real == NULL)
        *(void **)&real = dlsym(RTLD_NEXT, "alcGetProcAddress");  // POSIX's way past ISO C's rule
    if (name != NULL && strcmp(name, "alcLoopbackOpenDeviceSOFT") == 0)
        return NULL;
    return real(device, name);
}
