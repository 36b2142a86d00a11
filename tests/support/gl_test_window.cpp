// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/gl_test_window.h"

#include "display/display.h"

#include <gtest/gtest.h>

GlTestWindow::GlTestWindow(int width, int height)
{
    // The gate member is built before this body and destroyed after the destructor's, so it stands
    // throughout both calls.
    opened = OpenGameWindow("Vantrel test", width, height, 32, false);
    EXPECT_TRUE(opened) << "no GL window: run the tests under Xvfb";
}

GlTestWindow::~GlTestWindow()
{
    CloseGameWindow();
}
