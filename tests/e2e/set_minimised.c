// SPDX-License-Identifier: GPL-2.0-or-later
/* Minimises a window, or shows it again, as a window manager tells the
 * window it did: by its _NET_WM_STATE property, with or without
 * _NET_WM_STATE_HIDDEN. Xvfb has no window manager to do it.
 * Usage: set_minimised WINDOW_ID on|off */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char **argv)
{
    if (argc != 3 || (strcmp(argv[2], "on") != 0 && strcmp(argv[2], "off") != 0)) {
        fprintf(stderr, "usage: %s WINDOW_ID on|off\n", argv[0]);
        return 2;
    }
    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "no display\n");
        return 1;
    }
    Window window = (Window)strtoul(argv[1], NULL, 0);
    Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    Atom hidden = XInternAtom(display, "_NET_WM_STATE_HIDDEN", False);
    if (strcmp(argv[2], "on") == 0)
        XChangeProperty(display, window, state, XA_ATOM, 32, PropModeReplace, (unsigned char *)&hidden, 1);
    else
        XDeleteProperty(display, window, state);
    XCloseDisplay(display);
    return 0;
}
