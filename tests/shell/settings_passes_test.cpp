// SPDX-License-Identifier: GPL-2.0-or-later
// The settings text goes through the INI library once, however many of its
// lines are bad. The program counts the library's passes (ini_passes.cpp).
#include "shell/settings.h"
#include "shell/settings_file.h"

#include <gtest/gtest.h>

#include <ini.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/assets/test_files.h"
#include "tests/support/ini_passes.h"

namespace {

constexpr const char *Unreadable = "neither a setting, a [section] nor a comment";

// The lines (from 1) the library itself cannot read, found as it reports
// them: one at a time, each blanked before the next run.
std::vector<int> LinesTheLibraryRefuses(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    std::vector<int> refused;
    for (;;) {
        std::string joined;
        for (const std::string &line : lines)
            joined += line + "\n";
        const int first =
            ini_parse_string(joined.c_str(), [](void *, const char *, const char *, const char *) { return 1; }, nullptr);
        if (first == 0)
            return refused;
        refused.push_back(first);
        lines[static_cast<std::size_t>(first) - 1].clear();
    }
}

// The lines ParseSettings reports as unreadable.
std::vector<int> LinesReportedUnreadable(const std::vector<std::string> &problems)
{
    std::vector<int> lines;
    for (const std::string &problem : problems) {
        if (problem.find(Unreadable) == std::string::npos)
            continue;
        const std::size_t colon = problem.find(':');
        lines.push_back(std::stoi(problem.substr(colon + 1)));
    }
    return lines;
}

TEST(SettingsPasses, AHundredThousandBadLinesPassThroughTheLibraryOnce)
{
    constexpr int BadLines = 100000;
    std::string text;
    for (int i = 1; i <= BadLines; ++i)
        text += "bad line " + std::to_string(i) + "\n";
    text += "[mouse]\ninvert_look = true\n";
    const TempDir dir;
    const std::string path = dir.Write("settings.ini", {text.begin(), text.end()});

    IniPassCount() = IniPasses{};
    std::ostringstream errors;
    const PlayerSettings settings = LoadSettingsFile(path, errors);
    EXPECT_EQ(IniPassCount().passes, 1);
    EXPECT_EQ(IniPassCount().lines, BadLines + 2);
    EXPECT_EQ(IniPassCount().lastResult, 0) << "a line was left to the library to refuse";
    EXPECT_TRUE(settings.mouse.invertLook) << "the good lines after the bad ones were lost";

    // Each bad line reported once, in order.
    std::istringstream reported(errors.str());
    int count = 0;
    for (std::string line; std::getline(reported, line);) {
        ++count;
        ASSERT_EQ(line, path + ":" + std::to_string(count) + ": " + Unreadable);
    }
    EXPECT_EQ(count, BadLines);
}

TEST(SettingsPasses, EveryLineTheLibraryCannotReadIsFoundInTheSamePass)
{
    // Each text as the library reads it, its own line rules at the edges.
    const char *texts[] = {
        "a\nb = 1\nc\n",
        "[keys]\nfire = F6\n  F7\n",              // an indented line continues the setting
        "[keys]\n  F7\n",                         // ... but there is none to continue
        "[keys]\nfire = F6\n\n;c\n  F7\n",        // blank and comment lines keep it going
        "[keys]\nfire = F6\n[mouse]\n  F7\n",     // a section ends it
        "[keys]\nfire = F6\n[mouse\n  F7\n",      // a broken one does not
        "[keys]\nfire = F6\n [mouse]\n  F7\n",    // an indented section continues the setting
        "=x\n  y\n",                              // an empty name has nothing to continue
        "[a ;b]\n[a;b]\n[]\n[\n]\n",              // ';' after a space starts a comment
        "name ; = value\nname;=value\nname : value\nname\n",
        "\xEF\xBB\xBF[keys]\n\xEF\xBB\xBF[keys]\n",  // a byte-order mark only on the first line
        "\xEF\xBB\xBF  x\n",
        "\t\v\f[keys] \r\n\r\n  ; indented comment\n#x\n",
        "[keys]\nfire = F6\n  ; a comment, not a value\nx\rb\n",
    };
    for (const char *text : texts) {
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        std::vector<std::string> problems;
        IniPassCount() = IniPasses{};
        ParseSettings(text, "settings.ini", problems);
        EXPECT_EQ(IniPassCount().passes, 1);
        EXPECT_EQ(IniPassCount().lastResult, 0);
        EXPECT_EQ(LinesReportedUnreadable(problems), LinesTheLibraryRefuses(text));
    }
}

}  // namespace
