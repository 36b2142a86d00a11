// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/asset_generator/noise.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

// Provides seeded random numbers and noise that repeats without a seam. The noise functions keep
// no state: corners and cells get their values from HashPoint at wrapped coordinates, so opposite
// edges of a tile agree. Rng is instead a stream whose state advances with each draw. TileableFbm
// layers TileableGradientNoise at doubling frequencies, while TileableCells measures distances to
// one scattered point per cell.
int WrapIndex(int value, int period)
{
    return ((value % period) + period) % period;
}

float Quintic(float t)
{
    // Slope and curvature are both zero at 0 and 1, so no crease shows where lattice cells meet.
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

float GradientDot(int cx, int cy, int period, std::uint32_t seed, float dx, float dy)
{
    const std::uint32_t h = HashPoint(WrapIndex(cx, period), WrapIndex(cy, period), seed);
    // Maps the full 32-bit range to one turn, giving a gradient of unit length.
    const float angle = static_cast<float>(h) * (6.2831853f / 4294967296.0f);
    return std::cos(angle) * dx + std::sin(angle) * dy;
}

}  // namespace

std::uint32_t HashPoint(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    std::uint32_t h = seed * 0x9E3779B9u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    // The closing shifts and multiplications spread the input over all bits; TileableCells uses
    // the low and high halves as separate offsets.
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

Rng::Rng(std::uint32_t seed) : state_(0x853C49E6748FEA9Bull ^ (static_cast<std::uint64_t>(seed) << 1))
{
    Next();
}

std::uint32_t Rng::Next()
{
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ull + 1442695040888963407ull;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    // The mask turns a shift by 32, undefined for this type, into 0 when rotation is 0.
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

float Rng::Unit()
{
    // Keeps 24 bits, which a float holds exactly, so the result stays below 1.
    return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f);
}

float Rng::Range(float low, float high)
{
    return low + (high - low) * Unit();
}

int Rng::Below(int n)
{
    // n must be positive, since 0 would divide by zero.
    return static_cast<int>(Next() % static_cast<std::uint32_t>(n));
}

float TileableGradientNoise(float x, float y, int period, std::uint32_t seed)
{
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int cx = static_cast<int>(fx);
    const int cy = static_cast<int>(fy);
    const float dx = x - fx;
    const float dy = y - fy;
    const float n00 = GradientDot(cx, cy, period, seed, dx, dy);
    const float n10 = GradientDot(cx + 1, cy, period, seed, dx - 1.0f, dy);
    const float n01 = GradientDot(cx, cy + 1, period, seed, dx, dy - 1.0f);
    const float n11 = GradientDot(cx + 1, cy + 1, period, seed, dx - 1.0f, dy - 1.0f);
    const float sx = Quintic(dx);
    const float sy = Quintic(dy);
    const float top = n00 + (n10 - n00) * sx;
    const float bottom = n01 + (n11 - n01) * sx;
    // With unit gradients the blend peaks near 0.707, at a cell's centre; the factor stretches it
    // to about -1..1.
    return 1.41f * (top + (bottom - top) * sy);
}

float TileableFbm(float u, float v, int basePeriod, int octaves, float gain, std::uint32_t seed)
{
    float sum = 0.0f;
    float amplitude = 1.0f;
    float total = 0.0f;
    int period = basePeriod;
    for (int octave = 0; octave < octaves; ++octave) {
        // Period and frequency double together, so each octave still repeats over u and v of 0..1.
        sum += amplitude * TileableGradientNoise(u * static_cast<float>(period), v * static_cast<float>(period),
                                                 period, seed + static_cast<std::uint32_t>(octave) * 1013u);
        total += amplitude;
        amplitude *= gain;
        period *= 2;
    }
    // Keeps the range independent of gain and octave count; octaves must be at least 1, or this is
    // 0 / 0.
    return sum / total;
}

CellSample TileableCells(float u, float v, int cells, std::uint32_t seed)
{
    const float x = u * static_cast<float>(cells);
    const float y = v * static_cast<float>(cells);
    const int cx = static_cast<int>(std::floor(x));
    const int cy = static_cast<int>(std::floor(y));
    CellSample best{1e9f, 1e9f, 0};
    for (int oy = -1; oy <= 1; ++oy) {
        for (int ox = -1; ox <= 1; ++ox) {
            const int px = cx + ox;
            const int py = cy + oy;
            // Only the hash sees wrapped indices. With 4 cells, px = -1 hashes as cell 3 but is
            // measured at -1, so distances stay right across the edge.
            const std::uint32_t h = HashPoint(WrapIndex(px, cells), WrapIndex(py, cells), seed);
            const float jx = static_cast<float>(h & 0xffffu) / 65536.0f;
            const float jy = static_cast<float>(h >> 16) / 65536.0f;
            const float dx = static_cast<float>(px) + jx - x;
            const float dy = static_cast<float>(py) + jy - y;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d < best.nearest) {
                best.secondNearest = best.nearest;
                best.nearest = d;
                best.id = h;
            } else if (d < best.secondNearest) {
                best.secondNearest = d;
            }
        }
    }
    return best;
}

float SmoothStep(float edge0, float edge1, float x)
{
    // Swapped edges give a falling ramp: edges 1 and 0 with x = 0.25 give t = 0.75. Equal edges
    // would divide by zero.
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace assetgen
