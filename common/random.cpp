// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/random.h"

float RandomGenerator::Below(int n)
{
    state_ = state_ * 214013u + 2531011u;  // wraps modulo 2^32 by unsigned arithmetic
    const int value = static_cast<int>((state_ >> 16) & 0x7fffu);
    return static_cast<float>(value % n);
}
