// SPDX-License-Identifier: GPL-2.0-or-later
#include <GL/gl.h>

#include <cmath>

#include "game/degrees.h"
#include "game/shot.h"

namespace {
constexpr double HalfSide = 0.5;
}

void DrawShot(const SpritePlace &place, double viewerYaw, unsigned int textureName)
{
    glBindTexture(GL_TEXTURE_2D, textureName);
    const double a = viewerYaw * DegreeFactor;
    const double dx = HalfSide * std::cos(a);
    const double dz = HalfSide * std::sin(a);
    // s runs 0-2 so the image repeats twice across; t is upside down
    // against the balls'.
    glBegin(GL_TRIANGLE_STRIP);
    glTexCoord2d(0, 1);
    glVertex3d(place.x - dx, place.y - HalfSide, place.z - dz);
    glTexCoord2d(2, 1);
    glVertex3d(place.x + dx, place.y - HalfSide, place.z + dz);
    glTexCoord2d(0, 0);
    glVertex3d(place.x - dx, place.y + HalfSide, place.z - dz);
    glTexCoord2d(2, 0);
    glVertex3d(place.x + dx, place.y + HalfSide, place.z + dz);
    glEnd();
}
