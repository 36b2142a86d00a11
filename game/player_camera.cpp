// SPDX-License-Identifier: GPL-2.0-or-later
#include <GL/gl.h>

#include "game/player.h"

// Rotates before translating, so points are shifted relative to the eye, then turned about it.
void ApplyCamera(const CameraPose &pose)
{
    glRotated(pose.pitch, 1, 0, 0);
    glRotated(pose.yaw, 0, 1, 0);
    glRotated(pose.roll, 0, 0, 1);
    glTranslated(pose.x, pose.y, pose.z);
}
