// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// The one line a player reads on standard error when a file of theirs is
// there but refused: "<name>: <reason>", the name as the game gives it
// ("art/grass1.bmp"), the reason saying what to do. The message box the game
// shows for some files (a bitmap's "Error" box) is shown besides, by the
// caller.
void ReportRefusedFile(const char *name, const char *reason);
