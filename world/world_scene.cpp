// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/world_scene.h"

#include "assets/texture_set.h"
#include "game/shot.h"
#include "world/arena_walls.h"
#include "world/colour_scheme.h"
#include "world/gun_sprite.h"
#include "world/gun_sway.h"
#include "world/scene_picture.h"
#include "world/sprite_coverage.h"
#include "world/world_shape.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace {

// Per GL context: made by every RebuildWorld. Earlier lists are not deleted;
// they go with their context.
struct WorldObjects {
    GLuint worldList = 0;  // walls and terrain
    GLuint domeList = 0;   // the dome's strips, turned from outside
    GLuint waterList = 0;
    bool gunLoaded = false;
    bool waterLoaded = false;
    bool waterTranslucent = false;  // a 32-bit water image with alpha below 255
    AlphaCover gunCover;
};
WorldObjects World;

// The gun's quad is cut into this many bands of rows, each drawn only across
// the columns that reach its visible texels.
constexpr int GunBands = 16;

constexpr bool TintsAreOpaque()
{
    for (const SchemeColour &tint : ColourScheme)
        if (tint.a != 1.0)
            return false;
    return true;
}
// Every world texture but a player's own 32-bit water image is opaque, and so
// is every tint: blending would leave the walls, terrain, dome and water as
// drawn, and only costs the software renderer a read of every pixel below.
static_assert(TintsAreOpaque(), "the walls, terrain, dome and water are drawn without blending");

GLuint CompileWallsAndTerrain()
{
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    DrawArenaWalls();
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glBindTexture(GL_TEXTURE_2D, BmpTextureNames[GrassTexture]);
    Terrain.DrawTurned(0.0, 0.0);  // the terrain does not turn: its strips go in as they are
    glEndList();
    return list;
}

GLuint CompileStrips(const HeightGrid &grid)
{
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    grid.DrawStrips();
    glEndList();
    return list;
}

// The window rectangle of the gun's quad, which faces the eye, from its
// lower-left and upper-right corners under the current matrices.
SpriteOnScreen GunOnScreen(const std::array<SpriteCorner, 4> &corners, const GLint viewport[4])
{
    GLdouble modelView[16], projection[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    const SpriteCorner &lowerLeft = corners[1];
    const SpriteCorner &upperRight = corners[2];
    SpriteOnScreen onScreen{};
    GLdouble depth = 0;
    gluProject(lowerLeft.x, lowerLeft.y, lowerLeft.z, modelView, projection, viewport, &onScreen.left,
               &onScreen.bottom, &depth);
    gluProject(upperRight.x, upperRight.y, upperRight.z, modelView, projection, viewport, &onScreen.right,
               &onScreen.top, &depth);
    onScreen.sLeft = lowerLeft.s;
    onScreen.tBottom = lowerLeft.t;
    onScreen.sRight = upperRight.s;
    onScreen.tTop = upperRight.t;
    return onScreen;
}

// Most of the gun's quad is the image's transparent surround, where blending
// leaves the picture as it is, yet the software renderer pays for every pixel
// it covers; so the quad is drawn once per band of rows, scissored to the
// columns that can show a visible texel. Outside the boxes the quad would
// only have written depth, which the text after it (at half depth, nearer
// than the gun) does not notice.
void DrawGunSprite(const GunSway &sway)
{
    glLoadIdentity();  // the gun sits in eye space, whatever the camera does
    if (!World.gunLoaded)
        return;
    glBindTexture(GL_TEXTURE_2D, GunTexture.glName);
    const std::array<SpriteCorner, 4> corners = GunSpriteCorners(sway);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glEnable(GL_SCISSOR_TEST);
    for (const ScissorBox &box :
         CoveringBoxes(World.gunCover, GunOnScreen(corners, viewport), viewport[2], viewport[3], GunBands)) {
        glScissor(box.x, box.y, box.width, box.height);
        glBegin(GL_TRIANGLE_STRIP);
        for (const SpriteCorner &corner : corners) {
            glTexCoord2d(corner.s, corner.t);
            glVertex3d(corner.x, corner.y, corner.z);
        }
        glEnd();
    }
    glDisable(GL_SCISSOR_TEST);
}
}  // namespace

void RebuildWorld()
{
    World.gunLoaded = LoadTgaTexture(GunTexture, "art/Shotgun1.tga");
    World.waterLoaded = LoadTgaTexture(WaterTexture, "art/Water.tga");
    World.gunCover = World.gunLoaded ? AlphaCover(GunTexture) : AlphaCover();
    World.waterTranslucent = World.waterLoaded && HasTranslucentTexels(WaterTexture);
    World.worldList = CompileWallsAndTerrain();
    World.domeList = CompileStrips(CloudDome);
    World.waterList = CompileStrips(Water);
}

void DrawWorldScene(const ScenePicture &picture)
{
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glDisable(GL_BLEND);
    glColor4d(picture.tint.r, picture.tint.g, picture.tint.b, picture.tint.a);
    // Modulating by a colour of exactly 1 gives the texel itself, so under the
    // untinted scheme the world's texels replace the colour instead: the
    // renderer then neither interpolates nor multiplies a colour per pixel.
    const bool untinted = IsWhite(picture.tint);
    if (untinted)
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glCallList(World.worldList);

    glBindTexture(GL_TEXTURE_2D, BmpTextureNames[CloudTexture]);
    HeightGrid::DrawList(World.domeList, picture.domeTurn, picture.domeAngle);
    if (World.waterLoaded) {
        if (World.waterTranslucent)
            glEnable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, WaterTexture.glName);
        HeightGrid::DrawList(World.waterList, picture.waterTurn, picture.waterAngle);
    }
    if (untinted)
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);

    glEnable(GL_BLEND);  // the balls, the shot, the gun and the text have see-through texels
    DrawBalls(picture.balls, picture.camera.yaw, CannonballTexture.glName);
    if (picture.shot)
        DrawShot(*picture.shot, picture.camera.yaw, CannonballTexture.glName);
    DrawGunSprite(picture.gun);
}
