// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <string>
#include <vector>

// Where the art and sound files are read from. The game names each file
// relative to a data folder ("art/grass1.bmp", "sounds/Story.wav") and every
// message keeps that name; only the opening looks in these folders, first
// found wins, file by file. Process-wide: set once at start-up, before the
// first file is read; until then only the working folder is searched.

// The folders to search, in order, each empty (the working folder) or ending
// in '/':
//   1. `dataOption` (--data DIR), when given;
//   2. the working folder, so a player's own files placed there win;
//   3. `programFolder`, the folder holding the program (the build tree);
//   4. `programFolder` + `installedFromProgram`, the installed data folder
//      found relative to the program, so a moved prefix still works.
// An empty `programFolder` (unknown) leaves out 3 and 4.
std::vector<std::string> DataSearchFolders(const std::string &dataOption, const std::string &programFolder,
                                           const std::string &installedFromProgram);

// The path to open for `name`: the first search folder in which it is a
// regular file that can be read; `name` itself when it is absolute or found
// nowhere, so a missing file fails as it always did. Anything else at the
// name (a folder, a FIFO, a device) is skipped with a line on standard
// error, and the search goes on; when nothing but such entries is found,
// the path is empty, which opens nothing.
std::string FindDataFile(const std::vector<std::string> &folders, const char *name);

// The process-wide search folders, and FindDataFile over them.
void SetDataSearchFolders(std::vector<std::string> folders);
std::string LocateDataFile(const char *name);
