#pragma once

// What the INI library was asked to do in this program. A program linked
// with ini_passes.cpp defines the library's ini_parse_stream itself: each
// call is counted, with the lines its reader gave, and handed on to the
// library's own.
struct IniPasses {
    int passes = 0;      // calls of ini_parse_stream
    long lines = 0;      // lines the callers' readers gave it, over all passes
    int lastResult = 0;  // what the last pass returned: the first line it could not read, or 0
};

// The counts so far; assign IniPasses{} to start again.
IniPasses &IniPassCount();
