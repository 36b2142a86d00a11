// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/height_grid.h"

#include "common/random.h"

namespace {
// Index 25 sits at the origin, so a grid reaches one step further on the negative side: random
// vertices run from -550 to 528, flat ones from -625 to 600.
constexpr int RandomSpacing = 22;
constexpr int FlatSpacing = 25;
constexpr double FlatTextureScale = 10.0;
constexpr double RoughnessLimit = 6.0;
constexpr double FullTurn = 360.0;

// (index + 1) / 50 in single precision: the texture runs 0.02 .. 1 across.
double TextureFraction(int index)
{
    return static_cast<double>(static_cast<float>(index + 1) / static_cast<float>(GridSize));
}

double Centred(int index, int spacing)
{
    return static_cast<double>((index - GridSize / 2) * spacing);
}
}  // namespace

HeightGrid::HeightGrid(RandomGenerator &random, double textureScale, double spin) : spinPerDraw_(spin)
{
    // vertices_ has no initialiser, so the fill must come before Smooth reads the heights.
    FillRandom(random, textureScale);
    Smooth();
}

HeightGrid::HeightGrid(double spin) : spinPerDraw_(spin)
{
    FillFlat();
}

void HeightGrid::FillRandom(RandomGenerator &random, double textureScale)
{
    // Each vertex takes the next draw, so swapping the loops or adding a draw would change the
    // grid that a given random sequence yields.
    for (int i = 0; i < GridSize; ++i) {
        for (int j = 0; j < GridSize; ++j) {
            // A draw of 3 gives -17 and is stored as -6; a draw of 22 gives 2 and stays.
            double y = static_cast<double>(random.Below(40)) - 20.0;
            if (y > RoughnessLimit)
                y = RoughnessLimit;
            if (y < -RoughnessLimit)
                y = -RoughnessLimit;
            vertices_[i][j] = {Centred(i, RandomSpacing), y, Centred(j, RandomSpacing),
                              TextureFraction(i) * textureScale, TextureFraction(j) * textureScale,
                              0.0, 1.0, 0.0};
        }
    }
}

void HeightGrid::FillFlat()
{
    for (int i = 0; i < GridSize; ++i) {
        for (int j = 0; j < GridSize; ++j) {
            vertices_[i][j] = {Centred(i, FlatSpacing), 0.0, Centred(j, FlatSpacing),
                              TextureFraction(i) * FlatTextureScale,
                              TextureFraction(j) * FlatTextureScale, 0.0, 1.0, 0.0};
        }
    }
}

// Reads all eight neighbours, so i and j must lie within 1..48; an index on the outer ring would
// reach past the array.
void HeightGrid::SmoothAt(int i, int j)
{
    // The summation order is part of the result: the grids must come out the
    // same bit for bit on every run and build.
    const double centre = vertices_[i][j].y;
    double sum = vertices_[i - 1][j - 1].y;
    sum += vertices_[i][j - 1].y;
    sum += vertices_[i + 1][j - 1].y;
    sum += vertices_[i - 1][j].y;
    // The centre counts three times beside eight neighbours, hence the division by 11: a lone 6
    // among zeros becomes 18 / 11, about 1.64.
    sum += centre;
    sum += centre;
    sum += centre;
    sum += vertices_[i + 1][j].y;
    sum += vertices_[i - 1][j + 1].y;
    sum += vertices_[i][j + 1].y;
    sum += vertices_[i + 1][j + 1].y;
    vertices_[i][j].y = sum / 11.0;
}

void HeightGrid::Smooth()
{
    for (int i = 1; i < GridSize - 1; ++i)
        for (int j = 1; j < GridSize - 1; ++j)
            SmoothAt(i, j);
    // The forward sweep carries heights towards higher indices, as each vertex reads neighbours
    // already smoothed; this one carries them back the other way.
    for (int i = GridSize - 2; i >= 1; --i)
        for (int j = GridSize - 2; j >= 1; --j)
            SmoothAt(i, j);
}

void HeightGrid::Raise(double dy)
{
    for (auto &row : vertices_)
        for (GridVertex &v : row)
            v.y += dy;
}

void HeightGrid::SetHeight(int i, int j, double h)
{
    vertices_[i][j].y = h;
}

void HeightGrid::ScaleXZ(double f)
{
    for (auto &row : vertices_) {
        for (GridVertex &v : row) {
            v.x *= f;
            v.z *= f;
        }
    }
}

double TurnAngle(double &angle, double spin)
{
    angle += spin;
    // Copied before the wrap: from 359.75 with a spin of 0.5 the caller gets 360.25 while `angle`
    // keeps 0.25. Exactly 360 is not wrapped, and one correction is enough only while the spin
    // stays within a full turn.
    const double turn = angle;
    if (angle > FullTurn)
        angle -= FullTurn;
    if (angle < -FullTurn)
        angle += FullTurn;
    return turn;
}

double HeightGrid::AdvanceAngle()
{
    return TurnAngle(turnAngle_, spinPerDraw_);
}
