// SPDX-License-Identifier: GPL-2.0-or-later
#include "bench/reference_frames.h"

#include "assets/texture_set.h"
#include "display/display_modes.h"
#include "display/render_state.h"
#include "display/window_system.h"
#include "game/degrees.h"
#include "shell/frame_body.h"
#include "world/arena_walls.h"
#include "world/colour_scheme.h"
#include "world/font.h"
#include "world/gun_sprite.h"
#include "world/world_shape.h"

#include <GL/gl.h>

#include <cmath>
#include <string>

namespace {
// Redraws a recorded game frame through display lists and immediate-mode batches.
// MakeRetainedLists fills the shared Lists, and DrawRetainedPicture replays them under the
// record's camera, then sends the balls, shot, gun and text afresh from the record. The parts hand
// GL state on to each other: the camera matrix serves everything up to the shot, the gun resets
// it, and the text sets a flat projection before the window's view is put back. The order of the
// parts is therefore part of the picture.
constexpr double BallHalfSide = 5;
constexpr double ShotHalfSide = 0.5;

struct RetainedLists {
    GLuint world = 0;
    GLuint dome = 0;
    GLuint water = 0;
};
// Zero names no list, so replaying an entry that has not been made draws nothing.
RetainedLists Lists;

// GL_COMPILE records the commands without running them. Heights and texture names are fixed at
// that moment, so a later change to a grid shows only once its list is made again.
GLuint Compile(void (*draw)())
{
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    draw();
    glEndList();
    return list;
}

// The grass binding is recorded inside the list. The dome and water lists are compiled from
// DrawStrips alone, so their textures are bound just before the replay.
void WallsAndTerrain()
{
    DrawArenaWalls();
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glBindTexture(GL_TEXTURE_2D, BmpTextureNames[GrassTexture]);
    Terrain.DrawStrips();
}

// Undoes angleAfter, not turn, so a difference between them stays in the matrix for the parts
// drawn next: a turn of 10 with an angle of 10.25 leaves them turned by -0.25 degrees.
void Turned(double turn, double angleAfter, GLuint list)
{
    glRotated(turn, 0.0, 1.0, 0.0);
    glCallList(list);
    glRotated(-angleAfter, 0.0, 1.0, 0.0);
}

void Vertex(double s, double t, double x, double y, double z)
{
    glTexCoord2d(s, t);
    glVertex3d(x, y, z);
}

// Each ball's square as the two triangles its strip makes, all in one batch.
void DrawBalls(const FrameRecord &record)
{
    // The squares stand upright and turn with the view: at yaw 0 the half side is (5, 0) in x and
    // z, at yaw 90 it is (0, 5).
    const double a = record.yaw * DegreeFactor;
    const double dx = BallHalfSide * std::cos(a);
    const double dz = BallHalfSide * std::sin(a);
    // With the test off, depth is not written either: the balls cover whatever was drawn before,
    // later ones over earlier ones, and the shot is later tested against the world's depth and not
    // the balls'.
    glDisable(GL_DEPTH_TEST);
    glBindTexture(GL_TEXTURE_2D, CannonballTexture.glName);
    glBegin(GL_TRIANGLES);
    for (const SpritePlace &b : record.balls) {
        const double top = b.y + BallHalfSide;
        const double bottom = b.y - BallHalfSide;
        // Top left, top right, bottom left, then bottom left, top right, bottom right. Separate
        // triangles let one glBegin hold all the balls, where a single strip would join each ball
        // to the next.
        Vertex(0, 1, b.x - dx, top, b.z - dz);
        Vertex(1, 1, b.x + dx, top, b.z + dz);
        Vertex(0, 0, b.x - dx, bottom, b.z - dz);
        Vertex(0, 0, b.x - dx, bottom, b.z - dz);
        Vertex(1, 1, b.x + dx, top, b.z + dz);
        Vertex(1, 0, b.x + dx, bottom, b.z + dz);
    }
    glEnd();
    glEnable(GL_DEPTH_TEST);
}

void DrawShot(const FrameRecord &record)
{
    if (!record.shotDrawn)
        return;
    const double a = record.yaw * DegreeFactor;
    const double dx = ShotHalfSide * std::cos(a);
    const double dz = ShotHalfSide * std::sin(a);
    const SpritePlace &p = record.shot;
    glBindTexture(GL_TEXTURE_2D, CannonballTexture.glName);
    glBegin(GL_TRIANGLE_STRIP);
    // Unlike on a ball, t is 1 along the lower edge and s runs to 2, so one width of the image
    // spans half the square.
    Vertex(0, 1, p.x - dx, p.y - ShotHalfSide, p.z - dz);
    Vertex(2, 1, p.x + dx, p.y - ShotHalfSide, p.z + dz);
    Vertex(0, 0, p.x - dx, p.y + ShotHalfSide, p.z - dz);
    Vertex(2, 0, p.x + dx, p.y + ShotHalfSide, p.z + dz);
    glEnd();
}

void DrawGun(const FrameRecord &record)
{
    // The gun's corners are relative to the eye, so the camera has to go. This stays ahead of the
    // return, which leaves the same matrix whether or not a gun is drawn.
    glLoadIdentity();
    if (GunTexture.glName == 0 || record.gunHidden)
        return;
    glBindTexture(GL_TEXTURE_2D, GunTexture.glName);
    glBegin(GL_TRIANGLE_STRIP);
    for (const SpriteCorner &c : GunSpriteCorners(record.gun))
        Vertex(c.s, c.t, c.x, c.y, c.z);
    glEnd();
}

// The glyph quads of one line, in text units: each character's quad moved
// along by the pen, each line placed by its own position.
void AddLine(int x, int y, const char *text)
{
    int pen = 0;
    for (const char *c = text; *c != '\0'; ++c) {
        // The cast keeps codes above 127 from turning negative where char is signed. A code
        // without a glyph is skipped before the pen moves, so it leaves no gap.
        const int glyph = GlyphForCode(static_cast<unsigned char>(*c), 1);
        if (glyph < 0)
            continue;
        for (const GlyphCorner &corner : GlyphQuad(glyph)) {
            glTexCoord2f(corner.s, corner.t);
            glVertex2i(x + pen + corner.x, y + 2 * corner.y);
        }
        pen += GlyphAdvance;
    }
}

void DrawHud(const FrameRecord &record)
{
    const Resolution view = DisplayMode.CurrentResolution();
    const SchemeColour text = TextColour(record.scheme);
    glColor4d(text.r, text.g, text.b, text.a);
    glBindTexture(GL_TEXTURE_2D, FontTexture.glName);
    glViewport(0, 0, view.width, view.height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Bottom is the height and top is 0, so y grows downwards: the score at 10 lies near the upper
    // edge.
    glOrtho(0, view.width, view.height, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glBegin(GL_QUADS);
    AddLine(0, 730, LastSongHint);
    AddLine(0, 700, FirstSongHint);
    AddLine(501, 373, Crosshair);
    AddLine(0, 10, "Score: ");
    AddLine(90, 10, std::to_string(record.score).c_str());
    glEnd();
    // The window's own view again: a resized window's scene fills it.
    RestoreView();
}
}  // namespace

void MakeRetainedLists()
{
    Lists.world = Compile(WallsAndTerrain);
    Lists.dome = Compile([] { CloudDome.DrawStrips(); });
    Lists.water = Compile([] { Water.DrawStrips(); });
}

void DrawRetainedPicture(const FrameRecord &record, void (*afterPart)(PicturePart))
{
    // Lets the parts report without each testing for a missing callback.
    const auto done = [afterPart](PicturePart part) {
        if (afterPart != nullptr)
            afterPart(part);
    };
    // Colour is not cleared, so old pixels stay wherever the picture draws nothing.
    glClear(GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    // GL applies the last call to a vertex first: the translation, then roll, yaw and pitch.
    glRotated(record.pitch, 1, 0, 0);
    glRotated(record.yaw, 0, 1, 0);
    glRotated(record.roll, 0, 0, 1);
    glTranslated(record.x, record.y, record.z);

    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glColor4d(record.tint.r, record.tint.g, record.tint.b, record.tint.a);
    glCallList(Lists.world);
    done(PicturePart::WallsAndTerrainPart);
    glBindTexture(GL_TEXTURE_2D, BmpTextureNames[CloudTexture]);
    Turned(record.domeTurn, record.domeAngle, Lists.dome);
    done(PicturePart::DomePart);
    // Without a water texture the list and its turn are both skipped, yet the part is still
    // reported, so a callback gets all seven parts in every picture.
    if (WaterTexture.glName != 0) {
        glBindTexture(GL_TEXTURE_2D, WaterTexture.glName);
        Turned(record.waterTurn, record.waterAngle, Lists.water);
    }
    done(PicturePart::WaterPart);
    DrawBalls(record);
    done(PicturePart::BallsPart);
    DrawShot(record);
    done(PicturePart::ShotPart);
    DrawGun(record);
    done(PicturePart::GunPart);
    DrawHud(record);
    done(PicturePart::TextPart);
}

void DrawRetainedFrame(const FrameRecord &record)
{
    DrawRetainedPicture(record);
    ws::SwapBuffers();
}

void DrawEmptyFrame()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ws::SwapBuffers();
}
