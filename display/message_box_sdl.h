// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <SDL.h>

#include <string>

// SDL's modal box for the window-system stand-in (and only for it), shown so
// that it gives way: SDL waits for a click with nothing else heard, so the
// box is shown by a process of its own while the game watches its own event
// queue. A close request (SIGTERM, which SDL turns into SDL_QUIT, or a
// window's close button) ends the box at once and is left in the queue for
// the game to take next.

struct BoxEnding {
    enum class How {
        Answered,  // `button` holds the id of the button pressed
        GaveWay,   // a close request came first
        NotShown   // SDL could not show it; `problem` says why
    };
    How how = How::NotShown;
    int button = -1;
    std::string problem;
};

// Shows `data`'s box and waits until it ends. A box closed with its window's
// own close button answers with the Escape key's button. Called on the game
// thread, with SDL's video running.
BoxEnding ShowBoxAside(const SDL_MessageBoxData &data);
