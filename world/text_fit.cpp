// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/text_fit.h"

int ScaleThatFits(int wanted, int width, int height, Resolution view)
{
    int scale = wanted;
    // Wanted 3, width 300, view 800 wide: 900 is too much, 600 fits, giving 2.
    while (scale > 1 && (width * scale > view.width || height * scale > view.height))
        --scale;
    return scale < 1 ? 1 : scale;
}
