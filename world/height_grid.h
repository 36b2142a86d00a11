// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

class RandomGenerator;

// A square mesh of 50 x 50 textured vertices in the horizontal plane, each
// with its own height, turned about the vertical axis by an angle that
// advances on every draw. Indexed [i][j]: i runs across the world (x), j along
// it (z). Only indices 1..48 are ever drawn or smoothed; the outer ring keeps
// its heights unless Raise or SetHeight changes them.
//
// A grid holds no GL object, so it outlives every GL context unchanged.

constexpr int GridSize = 50;

struct GridVertex {
    double x;
    double y;  // height
    double z;
    double s;
    double t;
    double nx;  // the normal is (0, 1, 0) and nothing reads it
    double ny;
    double nz;
};

class HeightGrid {
public:
    // A random grid: x = z = (index - 25) * 22, heights random.Below(40) - 20
    // clamped to -6..6 (one draw per vertex, i outer, j inner), the texture
    // repeated `textureScale` times across, then smoothed once. Angle starts
    // at 0; `spin` degrees are added on every Draw.
    HeightGrid(RandomGenerator &random, double textureScale, double spin);
    // A flat grid: x = z = (index - 25) * 25, heights 0, the texture repeated
    // 10 times; angle and spin as above.
    explicit HeightGrid(double spin);

    // One smoothing pass in place: a forward then a backward sweep over
    // 1..48, each height becoming (8 neighbours + 3 x itself) / 11, so each
    // new height already sees the new heights visited before it.
    void Smooth();

    // Adds dy to every height, the outer ring included.
    void Raise(double dy);
    // Sets one height; the caller keeps i and j within 0..49.
    void SetHeight(int i, int j, double h);
    // Multiplies x and z of every vertex by f; heights and texture stay.
    void ScaleXZ(double f);

    // Advances the grid's own angle (TurnAngle) and returns the turn to draw with.
    double AdvanceAngle();

    // Advances the angle and draws the grid turned by it, as 47 triangle
    // strips, in the current model-view frame, which it leaves as it found it.
    // Binds no texture. Needs a current GL context; may run while a display
    // list is compiled.
    void Draw();
    // The strips turned by `turn` and turned back by `angle`, as Draw draws
    // them with the turn and angle it leaves; changes nothing of the grid.
    void DrawTurned(double turn, double angle) const;
    // The strips alone, untransformed, without touching the angle: what a
    // display list of the grid holds.
    void DrawStrips() const;
    // The strips from `list` (compiled from DrawStrips after the grid's last
    // change of shape), turned by `turn`, the value TurnAngle returned, and
    // turned back by the `angle` it left: the picture Draw gives at that
    // angle. Needs a current GL context.
    static void DrawList(unsigned list, double turn, double angle);

    const GridVertex &Vertex(int i, int j) const { return vertices_[i][j]; }
    double Angle() const { return turnAngle_; }
    double Spin() const { return spinPerDraw_; }

private:
    void FillRandom(RandomGenerator &random, double textureScale);
    void FillFlat();
    void SmoothAt(int i, int j);

    GridVertex vertices_[GridSize][GridSize];
    double turnAngle_ = 0.0;   // degrees
    double spinPerDraw_;       // degrees per Draw
};

// Advances `angle` (degrees) by `spin` and returns the turn to draw with: the
// angle before its wrap (beyond +-360 it is brought back by 360).
double TurnAngle(double &angle, double spin);
