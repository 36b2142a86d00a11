// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/sound_request.h"

#include <utility>

namespace {
// Holds the one bound handler, built on first use, so binding works even during another file's
// static initialisation.
SoundRequestHandler &Handler()
{
    static SoundRequestHandler handler;
    return handler;
}
}  // namespace

void RequestSound(int slot)
{
    if (Handler())
        Handler()(slot);
}

void BindSoundRequests(SoundRequestHandler handler)
{
    Handler() = std::move(handler);
}
