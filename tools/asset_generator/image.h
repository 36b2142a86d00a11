// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstdint>
#include <vector>

namespace assetgen {

// A colour with components in 0..1 (alpha 1 = opaque).
struct Colour {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
};

Colour Mix(const Colour& from, const Colour& to, float amount);
Colour Scaled(const Colour& colour, float factor);  // scales r, g, b; keeps alpha

// A picture as it should be seen: row 0 is the top row. The writers decide
// in which order the rows go into a file.
class Image {
public:
    Image(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const Colour& At(int x, int y) const { return pixels_[Index(x, y)]; }
    Colour& At(int x, int y) { return pixels_[Index(x, y)]; }
    // Coordinates wrap around both edges: for textures that repeat.
    const Colour& Wrapped(int x, int y) const;

private:
    int Index(int x, int y) const { return y * width_ + x; }

    int width_;
    int height_;
    std::vector<Colour> pixels_;
};

// 0..1 to a byte, rounded and clamped.
std::uint8_t ToByte(float value);

}  // namespace assetgen
