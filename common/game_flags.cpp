// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/game_flags.h"

GameFlags Flags;
