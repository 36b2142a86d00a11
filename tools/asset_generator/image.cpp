// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/asset_generator/image.h"

#include <cmath>

namespace assetgen {

// Colour arithmetic, wrapped pixel access and the float-to-byte step; Mix treats alpha like the
// other components and does not clamp, so amounts outside 0..1 extrapolate.
Colour Mix(const Colour& from, const Colour& to, float amount)
{
    return {from.r + (to.r - from.r) * amount, from.g + (to.g - from.g) * amount,
            from.b + (to.b - from.b) * amount, from.a + (to.a - from.a) * amount};
}

Colour Scaled(const Colour& colour, float factor)
{
    return {colour.r * factor, colour.g * factor, colour.b * factor, colour.a};
}

Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height)
{
}

const Colour& Image::Wrapped(int x, int y) const
{
    // The remainder keeps the sign of x, so with a width of 8, -1 gives -1, then 7 after the
    // addition.
    const int wx = ((x % width_) + width_) % width_;
    const int wy = ((y % height_) + height_) % height_;
    return At(wx, wy);
}

std::uint8_t ToByte(float value)
{
    const float scaled = std::round(value * 255.0f);
    // The negated test also sends NaN to 0.
    if (!(scaled > 0.0f))
        return 0;
    if (scaled > 255.0f)
        return 255;
    return static_cast<std::uint8_t>(scaled);
}

}  // namespace assetgen
