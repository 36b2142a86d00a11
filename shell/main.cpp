#include "shell/game_flow.h"

int main()
{
    return RunGame();
}
