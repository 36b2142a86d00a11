// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/arena_walls.h"

#include "assets/texture_set.h"

#include <GL/gl.h>

// Points GL at the constant wall arrays and draws all four walls in one indexed call; both client
// arrays stay enabled afterwards.
void DrawArenaWalls()
{
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_DOUBLE, 0, WallVertices);
    glTexCoordPointer(2, GL_DOUBLE, 0, WallTexCoords);
    glBindTexture(GL_TEXTURE_2D, BmpTextureNames[StoneTexture]);
    glDrawElements(GL_TRIANGLES, WallIndexCount, GL_UNSIGNED_BYTE, WallIndices);
}
