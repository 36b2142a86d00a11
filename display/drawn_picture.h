// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/picture.h"

// The one read-back of what the game drew, for its screenshots and its
// videos: the back buffer before it is presented (F8's picture, or a video's
// ws::PresentationWatcher), at the drawable's real size, whatever the last
// Size message said. Needs the current GL context; leaves the pack alignment
// at 4 and no row length or skips. No memory for the pixels leaves them empty.
Picture ReadDrawnPicture();
