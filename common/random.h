// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstdint>

// The game's pseudo-random sequence: a 15-bit linear congruential generator
// (state = state * 214013 + 2531011 mod 2^32, value = bits 16-30). A value:
// a copy goes on from where the original stood. The world's grids draw
// theirs from the fixed start (state 1) when the program loads; a run takes
// over where they left it (world/world_shape.h), draws the balls' first
// resting spots, then reseeds it once from the calendar clock, so the terrain
// and the first resting balls come out the same on every run.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t state = 1) : state_(state) {}

    // The next value of the sequence modulo n (n > 0), as a whole number in a float.
    float Below(int n);

    // The state now: a generator made with it replays the sequence from here.
    std::uint32_t State() const { return state_; }

private:
    std::uint32_t state_;
};
