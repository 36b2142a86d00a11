// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/play_time.h"

#include <cstdio>

std::string PlayTimeText(std::uint32_t milliseconds)
{
    const std::uint32_t tenths = milliseconds / 100;
    char text[32];
    std::snprintf(text, sizeof text, "%u:%02u.%u", tenths / 600, tenths / 10 % 60, tenths % 10);
    return text;
}
