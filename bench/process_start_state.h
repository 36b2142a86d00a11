// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Puts back what a new process holds before start-up: the generator at the
// state the terrain's heights left it in, the grids unshaped, no key down,
// the first display mode. The balls' first resting spots come from there, so
// a demo recorded or played in this process runs as it would in a new one,
// however often this process has run the game before.
void PutBackProcessStartState();
