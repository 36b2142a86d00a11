// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/picture_fit.h"

#include <algorithm>
#include <cstdint>

PictureRect FitInside(int width, int height, int boxWidth, int boxHeight)
{
    PictureRect rect;
    if (width <= 0 || height <= 0 || boxWidth <= 0 || boxHeight <= 0)
        return rect;
    // The side that fills the box decides; the other follows the shape,
    // rounded to the nearest even number.
    const bool fillsWidth = std::int64_t{boxWidth} * height <= std::int64_t{boxHeight} * width;
    const auto even = [](std::int64_t value) { return int((value + 1) / 2 * 2); };
    if (fillsWidth) {
        rect.width = boxWidth - boxWidth % 2;
        rect.height = std::min(even(std::int64_t{rect.width} * height / width), boxHeight - boxHeight % 2);
    } else {
        rect.height = boxHeight - boxHeight % 2;
        rect.width = std::min(even(std::int64_t{rect.height} * width / height), boxWidth - boxWidth % 2);
    }
    rect.x = (boxWidth - rect.width) / 4 * 2;
    rect.y = (boxHeight - rect.height) / 4 * 2;
    return rect;
}
