// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/height_grid.h"

#include <GL/gl.h>

void HeightGrid::DrawStrips() const
{
    for (int i = 1; i < GridSize - 2; ++i) {
        glBegin(GL_TRIANGLE_STRIP);
        for (int j = 1; j < GridSize - 1; ++j) {
            const GridVertex &a = vertices_[i][j];
            const GridVertex &b = vertices_[i + 1][j];
            glTexCoord2d(a.s, a.t);
            glVertex3d(a.x, a.y, a.z);
            glTexCoord2d(b.s, b.t);
            glVertex3d(b.x, b.y, b.z);
        }
        glEnd();
    }
}

// The turn is undone by the wrapped angle: 360.25 is taken back by 0.25, the
// same rotation up to rounding.
void HeightGrid::Draw()
{
    const double turn = AdvanceAngle();
    DrawTurned(turn, turnAngle_);
}

void HeightGrid::DrawTurned(double turn, double angle) const
{
    glRotated(turn, 0.0, 1.0, 0.0);
    DrawStrips();
    glRotated(-angle, 0.0, 1.0, 0.0);
}

void HeightGrid::DrawList(unsigned list, double turn, double angle)
{
    glRotated(turn, 0.0, 1.0, 0.0);
    glCallList(list);
    glRotated(-angle, 0.0, 1.0, 0.0);
}
