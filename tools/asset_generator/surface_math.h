// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "tools/asset_generator/image.h"

#include <cmath>
#include <vector>

namespace assetgen {

// Small vector maths and helpers shared by the texture painters.

struct Vec3 {
    float x;
    float y;
    float z;
};

inline float Dot(const Vec3& a, const Vec3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline Vec3 Normalised(const Vec3& v)
{
    const float length = std::sqrt(Dot(v, v));
    return {v.x / length, v.y / length, v.z / length};
}

// Position within a picture of count pixels, 0..1, at sample point offset
// (0.5 = the pixel centre) of pixel index.
inline float PictureFraction(int index, float offset, int count)
{
    return (static_cast<float>(index) + offset) / static_cast<float>(count);
}

// A square height field that repeats at its edges, sized like its texture.
class HeightField {
public:
    explicit HeightField(int size) : size_(size), heights_(static_cast<std::size_t>(size) * size, 0.0f) {}
    int Size() const { return size_; }
    float& At(int x, int y) { return heights_[static_cast<std::size_t>(Wrap(y) * size_ + Wrap(x))]; }
    float At(int x, int y) const { return heights_[static_cast<std::size_t>(Wrap(y) * size_ + Wrap(x))]; }

    // Surface normal from central differences across the wrapped edges, in
    // picture axes (x right, y down, z out of the picture); bumpiness scales
    // the slopes.
    Vec3 Normal(int x, int y, float bumpiness) const
    {
        const float dx = (At(x + 1, y) - At(x - 1, y)) * 0.5f * bumpiness;
        const float dy = (At(x, y + 1) - At(x, y - 1)) * 0.5f * bumpiness;
        return Normalised({-dx, -dy, 1.0f});
    }

private:
    int Wrap(int v) const { return ((v % size_) + size_) % size_; }

    int size_;
    std::vector<float> heights_;
};

// Paints colour over the pixel with the given opacity, wrapping coordinates.
inline void BlendWrapped(Image& image, int x, int y, const Colour& colour, float opacity)
{
    const int wx = ((x % image.Width()) + image.Width()) % image.Width();
    const int wy = ((y % image.Height()) + image.Height()) % image.Height();
    Colour& target = image.At(wx, wy);
    const float alpha = target.a;
    target = Mix(target, colour, opacity);
    target.a = alpha;
}

}  // namespace assetgen
