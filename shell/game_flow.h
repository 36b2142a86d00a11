#pragma once

// The whole run of the program: start-up, the frame loop, shutdown. Returns
// the process exit code: 0 after quitting, closing the window or the end of
// a game; 1 when the window could not be opened.
int RunGame();
