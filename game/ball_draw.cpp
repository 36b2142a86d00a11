// SPDX-License-Identifier: GPL-2.0-or-later
#include <GL/gl.h>

#include <cmath>

#include "game/ball.h"
#include "game/degrees.h"

namespace {
constexpr double HalfSide = 5;
}

void DrawBall(const SpritePlace &place, double viewerYaw, unsigned int textureName)
{
    // Balls neither test nor write depth: they show through walls and
    // terrain, and later balls cover earlier ones.
    glDisable(GL_DEPTH_TEST);
    glBindTexture(GL_TEXTURE_2D, textureName);
    const double a = viewerYaw * DegreeFactor;
    // The edge runs along the viewer's right, so the sprite faces the heading.
    const double dx = HalfSide * std::cos(a);
    const double dz = HalfSide * std::sin(a);
    glBegin(GL_TRIANGLE_STRIP);
    glTexCoord2d(0, 1);
    glVertex3d(place.x - dx, place.y + HalfSide, place.z - dz);
    glTexCoord2d(1, 1);
    glVertex3d(place.x + dx, place.y + HalfSide, place.z + dz);
    glTexCoord2d(0, 0);
    glVertex3d(place.x - dx, place.y - HalfSide, place.z - dz);
    glTexCoord2d(1, 0);
    glVertex3d(place.x + dx, place.y - HalfSide, place.z + dz);
    glEnd();
    glEnable(GL_DEPTH_TEST);
}

void DrawBalls(const BallPlaces &places, double viewerYaw, unsigned int textureName)
{
    for (const SpritePlace &place : places)
        DrawBall(place, viewerYaw, textureName);
}
