#include "shell/game_objects.h"

GameObjects Game;
