#pragma once
#include "shell/command_line.h"

// The whole run of the program: start-up, the frame loop, shutdown. Returns
// the process exit code: 0 after quitting, closing the window or the end of
// a game; 1 when the window could not be opened. Default options give the
// game exactly as it is without any.
int RunGame(const LaunchOptions &options);
