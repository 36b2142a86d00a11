// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// What the INI library was asked to do in this program. A program linked
// with ini_passes.cpp has its calls of the library's ini_parse_stream come
// here first (the library's own calls inside it stay its own): each is
// counted, with the lines its reader gave, and handed on to the library.
struct IniPasses {
    int passes = 0;      // calls of ini_parse_stream
    long lines = 0;      // lines the callers' readers gave it, over all passes
    int lastResult = 0;  // what the last pass returned: the first line it could not read, or 0
};

// The counts so far; assign IniPasses{} to start again.
IniPasses &IniPassCount();
