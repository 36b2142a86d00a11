#include "common/game_flags.h"

GameFlags Flags;
