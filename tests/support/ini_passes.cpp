// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/ini_passes.h"

#include <ini.h>


IniPasses &IniPassCount()
{
    static IniPasses count;
    return count;
}

namespace {
// The caller's reader and its stream, as handed to the library.
struct CountedReader {
    ini_reader reader;
    void *stream;
};

char *CountLine(char *buffer, int size, void *stream)
{
    const CountedReader &counted = *static_cast<CountedReader *>(stream);
    char *line = counted.reader(buffer, size, counted.stream);
    if (line != nullptr)
        ++IniPassCount().lines;
    return line;
}
}  // namespace

// The linker's --wrap sends the program's calls of ini_parse_stream here and
// names the library's own __real_ini_parse_stream.
extern "C" int __real_ini_parse_stream(ini_reader reader, void *stream, ini_handler handler, void *user);

extern "C" int __wrap_ini_parse_stream(ini_reader reader, void *stream, ini_handler handler, void *user)
{
    ++IniPassCount().passes;
    CountedReader counted{reader, stream};
    IniPassCount().lastResult = __real_ini_parse_stream(CountLine, &counted, handler, user);
    return IniPassCount().lastResult;
}
