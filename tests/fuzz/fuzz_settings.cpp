// SPDX-License-Identifier: GPL-2.0-or-later
// The settings reader over any text: one pass of the INI library, which
// finds no line of its own to refuse; each problem names one line, in line
// order; every value taken keeps its limits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/virtual_keys.h"
#include "shell/settings.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/support/ini_passes.h"

namespace {

int LineCount(const std::string &text)
{
    int lines = 0;
    for (const char c : text)
        lines += c == '\n';
    return lines + (!text.empty() && text.back() != '\n');
}

// The line a problem names: "f:LINE: reason".
int ProblemLine(const std::string &problem)
{
    FUZZ_REQUIRE(problem.compare(0, 2, "f:") == 0);
    return std::atoi(problem.c_str() + 2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    std::vector<std::string> problems;
    IniPassCount() = IniPasses{};
    const PlayerSettings settings = ParseSettings(text, "f", problems);

    FUZZ_REQUIRE(IniPassCount().passes == 1);
    FUZZ_REQUIRE(IniPassCount().lines == LineCount(text));
    // A line the library refused itself would have gone unreported.
    FUZZ_REQUIRE(IniPassCount().lastResult == 0);
    int previous = 0;
    for (const std::string &problem : problems) {
        const int line = ProblemLine(problem);
        FUZZ_REQUIRE(line > previous && line <= LineCount(text));
        previous = line;
    }

    FUZZ_REQUIRE(settings.mouse.pixelsPerDegree >= MinPixelsPerDegree &&
                 settings.mouse.pixelsPerDegree <= MaxPixelsPerDegree);
    FUZZ_REQUIRE(settings.pad.deadZone >= MinDeadZone && settings.pad.deadZone <= MaxDeadZone);
    FUZZ_REQUIRE(settings.pad.turnSpeed >= MinTurnSpeed && settings.pad.turnSpeed <= MaxTurnSpeed);
    FUZZ_REQUIRE(settings.musicVolume >= 0 && settings.musicVolume <= MaxVolume);
    FUZZ_REQUIRE(settings.effectsVolume >= 0 && settings.effectsVolume <= MaxVolume);
    for (const KeyBinding &binding : settings.bindings)
        FUZZ_REQUIRE(binding.key > 0 && binding.key != VkF10);
    for (const int key : settings.unbound)
        FUZZ_REQUIRE(key > 0 && key != VkF10);
    return 0;
}
