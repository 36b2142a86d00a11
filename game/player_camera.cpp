// SPDX-License-Identifier: GPL-2.0-or-later
#include <GL/gl.h>

#include "game/player.h"

void Player::ApplyCamera() const
{
    glRotated(pitch_, 1, 0, 0);
    glRotated(yaw_, 0, 1, 0);
    glRotated(roll_, 0, 0, 1);
    glTranslated(x_, y_, z_);
}
