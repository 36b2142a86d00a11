// SPDX-License-Identifier: GPL-2.0-or-later
#include "bench/process_start_state.h"

#include "common/game_flags.h"
#include "common/held_actions.h"
#include "common/random.h"
#include "display/display_modes.h"
#include "world/height_grid.h"

// Reseeds the shared generator, then assigns fresh values over the global grids, flags, input and
// display mode; the seed comes first because the terrain's heights draw on the generator.
void PutBackProcessStartState()
{
    SeedRandom(1);
    Terrain = HeightGrid(true, 25.0, 0.0);
    Water = HeightGrid(false, 0.0, -0.01);
    CloudDome = HeightGrid(false, 0.0, 0.25);
    Flags = GameFlags{};
    Input = InputState{};
    DisplayMode = DisplayModeState{};
}
