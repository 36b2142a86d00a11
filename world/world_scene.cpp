#include "world/world_scene.h"

#include "assets/texture_set.h"
#include "common/game_flags.h"
#include "game/ball.h"
#include "game/player.h"
#include "game/shot.h"
#include "world/arena_walls.h"
#include "world/gun_sprite.h"
#include "world/gun_sway.h"
#include "world/height_grid.h"
#include "world/world_shape.h"

#include <GL/gl.h>

namespace {

// Per GL context: made by every RebuildWorld. Earlier lists are not deleted;
// they go with their context.
struct WorldObjects {
    GLuint worldList = 0;  // walls and terrain
    GLuint domeList = 0;   // the dome's strips, turned from outside
    GLuint waterList = 0;
    bool gunLoaded = false;
    bool waterLoaded = false;
};
WorldObjects World;

GLuint CompileWallsAndTerrain()
{
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    DrawArenaWalls();
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glBindTexture(GL_TEXTURE_2D, BmpTextureNames[GrassTexture]);
    Terrain.Draw();  // the terrain does not turn: its strips go in as they are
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

void DrawGunSprite()
{
    glLoadIdentity();  // the gun sits in eye space, whatever the camera does
    if (!World.gunLoaded)
        return;
    glBindTexture(GL_TEXTURE_2D, GunTexture.glName);
    glBegin(GL_TRIANGLE_STRIP);
    for (const SpriteCorner &corner : GunSpriteCorners(Gun)) {
        glTexCoord2d(corner.s, corner.t);
        glVertex3d(corner.x, corner.y, corner.z);
    }
    glEnd();
}
}  // namespace

void BuildWorld()
{
    ShapeWorldGrids(Water, CloudDome);
    RebuildWorld();
}

void RebuildWorld()
{
    World.gunLoaded = LoadTgaTexture(GunTexture, "art/Shotgun1.tga");
    World.waterLoaded = LoadTgaTexture(WaterTexture, "art/Water.tga");
    World.worldList = CompileWallsAndTerrain();
    // The turning grids change shape only in BuildWorld, which compiles them
    // again afterwards.
    World.domeList = CompileStrips(CloudDome);
    World.waterList = CompileStrips(Water);
}

void DrawWorldScene(BallTable &balls, Shot &shot, Player &player)
{
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    SwayGun(Gun, Flags.WalkedThisFrame);
    glCallList(World.worldList);

    glBindTexture(GL_TEXTURE_2D, BmpTextureNames[CloudTexture]);
    CloudDome.DrawList(World.domeList);
    if (World.waterLoaded) {
        glBindTexture(GL_TEXTURE_2D, WaterTexture.glName);
        Water.DrawList(World.waterList);
    } else {
        Water.AdvanceAngle();  // keeps turning unseen, as it would if drawn
    }

    DrawBalls(balls, player.Yaw(), CannonballTexture.glName);
    shot.Draw(player, balls, CannonballTexture.glName);
    DrawGunSprite();
}
