#include "tests/support/ini_passes.h"

#include <dlfcn.h>
#include <ini.h>

#include <cstdio>
#include <cstdlib>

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

// Found before the library's own, so every call from the program comes here.
extern "C" int ini_parse_stream(ini_reader reader, void *stream, ini_handler handler, void *user)
{
    using Entry = int (*)(ini_reader, void *, ini_handler, void *);
    static const auto library = reinterpret_cast<Entry>(dlsym(RTLD_NEXT, "ini_parse_stream"));
    if (library == nullptr) {
        std::fprintf(stderr, "the INI library's ini_parse_stream is not loaded\n");
        std::abort();
    }
    ++IniPassCount().passes;
    CountedReader counted{reader, stream};
    IniPassCount().lastResult = library(CountLine, &counted, handler, user);
    return IniPassCount().lastResult;
}
