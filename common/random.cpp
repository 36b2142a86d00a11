// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/random.h"

namespace {
// One state serves all callers and is stepped before each draw, so an extra draw shifts every
// later value.
std::uint32_t State = 1;

int NextValue()
{
    State = State * 214013u + 2531011u;  // wraps modulo 2^32 by unsigned arithmetic
    // From state 1 the new state is 2745024, which gives 41.
    return static_cast<int>((State >> 16) & 0x7fffu);
}
}  // namespace

float RandomBelow(int n)
{
    return static_cast<float>(NextValue() % n);
}

void SeedRandom(std::uint32_t seed)
{
    State = seed;
}

std::uint32_t RandomState()
{
    return State;
}
