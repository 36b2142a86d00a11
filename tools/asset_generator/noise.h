// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstdint>

namespace assetgen {

// Integer hash of a lattice point: the root of every random choice in the
// generator, so the same inputs give the same bytes on every build (no
// library random engine or distribution, whose results vary between
// standard libraries).
std::uint32_t HashPoint(std::int32_t x, std::int32_t y, std::uint32_t seed);

// A small sequential generator (PCG-style) for sequences of choices.
class Rng {
public:
    explicit Rng(std::uint32_t seed);
    std::uint32_t Next();
    float Unit();                        // 0 <= value < 1
    float Range(float low, float high);  // low <= value < high
    int Below(int n);                    // 0 .. n-1, n > 0

private:
    std::uint64_t state_;
};

// Gradient noise over a square of period x period lattice cells that repeats
// in both directions; roughly -1..1.
float TileableGradientNoise(float x, float y, int period, std::uint32_t seed);

// Sum of octaves of tileable gradient noise. (u, v) are texture coordinates
// (one repeat per 1.0); the first octave has basePeriod cells per repeat,
// each further octave twice as many and gain times the amplitude. The result
// is scaled back to roughly -1..1.
float TileableFbm(float u, float v, int basePeriod, int octaves, float gain, std::uint32_t seed);

// Cellular (Worley) noise over cells x cells jittered points per repeat.
struct CellSample {
    float nearest;        // distance to the nearest point, in cell units
    float secondNearest;  // distance to the second nearest point
    std::uint32_t id;     // hash of the nearest point's cell, stable per cell
};
CellSample TileableCells(float u, float v, int cells, std::uint32_t seed);

float SmoothStep(float edge0, float edge1, float x);

}  // namespace assetgen
