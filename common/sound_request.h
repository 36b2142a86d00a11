// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <functional>

// How game objects ask for a sound without knowing the sound bank: they name a
// slot, and whatever is bound plays it once, not looping. Until game start-up
// binds the bank, requests are dropped.

using SoundRequestHandler = std::function<void(int slot)>;

// Plays `slot` once through the bound handler; does nothing while none is bound.
void RequestSound(int slot);

// Binds (or, with an empty handler, unbinds) the receiver of RequestSound.
void BindSoundRequests(SoundRequestHandler handler);
