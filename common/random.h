// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstdint>

// The game's one pseudo-random sequence: a 15-bit linear congruential
// generator (state = state * 214013 + 2531011 mod 2^32, value = bits 16-30).
// The state is 1 at program load; start-up reseeds it once from the calendar
// clock, after the terrain and the first resting balls have drawn theirs, so
// those come out the same on every run.

// The next value of the sequence modulo n (n > 0), as a whole number in a float.
float RandomBelow(int n);

// Replaces the generator state. Start-up calls it once; tests call it to
// replay the sequence from a known state.
void SeedRandom(std::uint32_t seed);

// The generator state now: SeedRandom with it replays the sequence from here.
std::uint32_t RandomState();
