// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/held_actions.h"
#include "common/system_folders.h"
#include "common/virtual_keys.h"
#include "display/display_modes.h"
#include "shell/settings.h"
#include "shell/settings_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "tests/assets/test_files.h"

namespace {

// Checks how settings text becomes a PlayerSettings, how that reaches the key map and the mouse,
// and how the file holding it is found and read. The parsing tests hand text to this helper, which
// names it settings.ini, then compare the returned values and the list of problems, whose entries
// start with that name and a line number. The file tests go through LoadSettingsFile instead and
// compare what it writes to a stream. Applying settings changes the global Mouse, so that test
// runs in a fixture that puts it back.
PlayerSettings Parse(const std::string &text, std::vector<std::string> &problems)
{
    return ParseSettings(text, "settings.ini", problems);
}

// The values a player gets without setting anything. The test of empty texts and the one of the
// README's first sample both rely on it, so a changed default has to be changed here and in that
// sample together.
void ExpectDesigned(const PlayerSettings &settings)
{
    EXPECT_TRUE(settings.unbound.empty());
    EXPECT_TRUE(settings.bindings.empty());
    EXPECT_EQ(settings.mouse.pixelsPerDegree, 8.0);
    EXPECT_FALSE(settings.mouse.invertLook);
    EXPECT_FALSE(settings.windowed);
    EXPECT_TRUE(settings.vsync);
    // An empty optional keeps "not set" apart from row 0, which is a number like the other rows.
    EXPECT_FALSE(settings.resolutionRow.has_value());
    EXPECT_EQ(settings.textScale, 0);  // none set: the default for the size
    EXPECT_EQ(settings.pace, StepPace::Auto);
    EXPECT_EQ(settings.pad.deadZone, ws::PadFeel{}.deadZone);
    EXPECT_EQ(settings.pad.turnSpeed, ws::PadFeel{}.turnSpeed);
    EXPECT_EQ(settings.padActions, ws::DefaultPadActions);
    EXPECT_EQ(settings.musicVolume, 100);
    EXPECT_EQ(settings.effectsVolume, 100);
}

TEST(Settings, NoSettingsGiveTheDesignedGame)
{
    // Nothing at all, blank lines, both comment signs, and sections opened without a setting in
    // them: four ways to say nothing, none of which may count as a problem.
    for (const char *text : {"", "\n\n", "; only a comment\n# and another\n", "[keys]\n[mouse]\n"}) {
        std::vector<std::string> problems;
        ExpectDesigned(Parse(text, problems));
        EXPECT_TRUE(problems.empty()) << text;
    }
}

// Where ExpectDesigned names a plain number or flag, this text sets a different one, so a setting
// the parser dropped would show up as its default.
TEST(Settings, EverySettingIsRead)
{
    // Some values test the reading itself: "Z, Up" is two keys with a comment cut off behind them,
    // "q" is a key in lower case, and a lone "," is the comma key rather than two empty names. The
    // flags use yes, true, off and on. The names unbind and screenshot stand in both [keys] and
    // [gamepad], and must land in the section they were written in.
    const char *text =
        "[keys]\n"
        "screenshot = F7\n"
        "walk_forward = Z, Up   ; two keys\n"
        "unbind = W, A\n"
        "strafe_left = q\n"
        "fire = ,\n"
        "[mouse]\n"
        "pixels_per_degree = 12.5\n"
        "invert_look = yes\n"
        "[display]\n"
        "windowed = true\n"
        "vsync = off\n"
        "resolution = desktop\n"
        "pace = steady\n"
        "text_scale = 3\n"
        "captions = on\n"
        "[game]\n"
        "game_speed = 75\n"
        "[gamepad]\n"
        "dead_zone = 0.1\n"
        "turn_speed = 90\n"
        "jump = b, x\n"
        "unbind = a\n"
        "screenshot = dpad_up\n"
        "[audio]\n"
        "music_volume = 0\n"
        "effects_volume = 35\n";
    std::vector<std::string> problems;
    const PlayerSettings settings = Parse(text, problems);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(settings.unbound, (std::vector<int>{VkW, VkA}));
    // Bindings come in the order of the text, one entry for each key: walk_forward gives two, and
    // unbind gives none here. Letters and function keys are counted from the first of their row,
    // so VkF1 + 6 is F7 and VkA + 25 is Z.
    const std::vector<std::pair<int, ActionCode>> expected = {
        {VkF1 + 6, Code::ActScreenshot}, {VkA + 25, Code::ActForward}, {VkUp, Code::ActForward},
        {VkQ, Code::ActStrafeLeft},      {VkComma, Code::ActFire},
    };
    // An ASSERT, because the loop indexes bindings by the expected count and would read past the
    // end of a shorter list.
    ASSERT_EQ(settings.bindings.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(settings.bindings[i].key, expected[i].first) << i;
        EXPECT_EQ(settings.bindings[i].code, expected[i].second) << i;
    }
    EXPECT_EQ(settings.mouse.pixelsPerDegree, 12.5);
    EXPECT_TRUE(settings.mouse.invertLook);
    EXPECT_TRUE(settings.windowed);
    EXPECT_FALSE(settings.vsync);
    EXPECT_EQ(settings.resolutionRow, DesktopRow);
    EXPECT_EQ(settings.pace, StepPace::Steady);
    EXPECT_EQ(settings.textScale, 3);
    EXPECT_TRUE(settings.captions);
    EXPECT_EQ(settings.gameSpeed, 75);
    // 0.1 has no exact binary form. The check holds because the text is read to the same nearest
    // double as the literal; a detour through float would break it.
    EXPECT_EQ(settings.pad.deadZone, 0.1);
    EXPECT_EQ(settings.pad.turnSpeed, 90.0);
    EXPECT_EQ(settings.musicVolume, 0);
    EXPECT_EQ(settings.effectsVolume, 35);
    // Starts from the default table and changes the four controls the text names, so comparing
    // whole tables also shows that the other controls kept their actions. An unbound button holds
    // NoAction.
    ws::PadActions pad = ws::DefaultPadActions;
    pad[static_cast<std::size_t>(ws::PadControl::EastButton)] = Code::ActJump;
    pad[static_cast<std::size_t>(ws::PadControl::WestButton)] = Code::ActJump;
    pad[static_cast<std::size_t>(ws::PadControl::SouthButton)] = NoAction;
    pad[static_cast<std::size_t>(ws::PadControl::DPadUp)] = Code::ActScreenshot;
    EXPECT_EQ(settings.padActions, pad);
}

// The ini blocks of the README, in order.
std::vector<std::string> ReadmeIniBlocks()
{
    // If the README cannot be opened, the loop ends at once and the list stays empty, which the
    // caller's count of blocks turns into a failure.
    std::ifstream readme(VANTREL_README);
    std::vector<std::string> blocks;
    std::string line;
    bool inBlock = false;
    while (std::getline(readme, line)) {
        // The closing fence is tested before the line is added, so it never becomes part of the
        // block. Outside a block a bare fence does nothing, which passes over samples in other
        // languages. Fences must match exactly, without trailing spaces.
        if (inBlock && line == "```")
            inBlock = false;
        else if (inBlock)
            blocks.back() += line + "\n";
        else if (line == "```ini") {
            inBlock = true;
            blocks.emplace_back();
        }
    }
    return blocks;
}

// Players copy the README's first sample as a template: it must keep the
// game as it ships. The second remaps as its text says.
TEST(Settings, TheReadmesSamplesDoWhatTheySay)
{
    const std::vector<std::string> blocks = ReadmeIniBlocks();
    // Stops before blocks[0] and blocks[1] are indexed. A further ini block in the README fails
    // here too, until this test says what it should do.
    ASSERT_EQ(blocks.size(), 2u) << VANTREL_README;
    std::vector<std::string> problems;
    ExpectDesigned(Parse(blocks[0], problems));
    EXPECT_TRUE(problems.empty()) << problems.front();

    const PlayerSettings remap = Parse(blocks[1], problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(remap.unbound, std::vector<int>{VkW});
    // Z walks, Q strafes and A turns. A is bound to its new action without standing in the unbound
    // list, which holds W alone.
    const std::vector<std::pair<int, ActionCode>> expected = {
        {VkA + 25, Code::ActForward}, {VkQ, Code::ActStrafeLeft}, {VkA, Code::ActTurnLeft}};
    ASSERT_EQ(remap.bindings.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(remap.bindings[i].key, expected[i].first) << i;
        EXPECT_EQ(remap.bindings[i].code, expected[i].second) << i;
    }
}

// The comments beside the text give the line numbers the problems must carry, so a line put in the
// middle shifts every later number in both lists. New cases are easiest to add at the end.
TEST(Settings, EachBadLineIsReportedAndTheRestStillApplies)
{
    const std::string text =
        "stray = 1\n"                       // 1
        "[keys]\n"                          // 2
        "jump = Return\n"                   // 3
        "jumpp = J\n"                       // 4
        "fire = F5, Hyper\n"                // 5
        "quit = F10\n"                      // 6
        "just some words\n"                 // 7
        "[sound]\n"                         // 8
        "volume = 3\n"                      // 9
        "[mouse]\n"                         // 10
        "pixels_per_degree = 0\n"           // 11
        "pixels_per_degree = 1e9\n"         // 12
        "pixels_per_degree = eight\n"       // 13
        "invert_look = maybe\n"             // 14
        "speed = 2\n"                       // 15
        "[display\n"                        // 16
        "[display]\n"                       // 17
        "vsync = false\n"                   // 18
        "windowed = nan\n"                  // 19
        "[gamepad]\n"                       // 20
        "dead_zone = 0.96\n"                // 21
        "turn_speed = -5\n"                 // 22
        "turn_speed = 360\n"                // 23
        "fire = a, z\n"                     // 24
        + std::string(250, 'x') + "\n"      // 25
        "[audio]\n"                         // 26
        "music_volume = 101\n"              // 27
        "music_volume = -1\n"               // 28
        "effects_volume = 50.5\n"           // 29
        "effects_volume = loud\n"           // 30
        "effects_volume = 99999999999\n"    // 31
        "music_volume = 40\n"               // 32
        "volume = 3\n"                      // 33
        "[display]\n"                       // 34
        "resolution = 1024x768\n"           // 35
        "resolution = full\n"               // 36
        "resolution = 1024 x 768\n"         // 37
        "pace = fast\n"                     // 38
        "text_scale = 2\n"                  // 39
        "text_scale = 0\n"                  // 40
        "text_scale = 5\n"                  // 41
        "text_scale = 1.5\n"                // 42
        "captions = sometimes\n"            // 43
        "[game]\n"                          // 44
        "game_speed = 49\n"                 // 45
        "game_speed = 101\n"                // 46
        "game_speed = 80\n"                 // 47
        "game_speed = 75.5\n";              // 48
    std::vector<std::string> problems;
    const PlayerSettings settings = Parse(text, problems);
    const std::vector<std::string> expected = {
        "settings.ini:1: setting 'stray' outside any section",
        "settings.ini:4: unknown action 'jumpp'",
        "settings.ini:5: unknown key name 'Hyper'",
        "settings.ini:6: F10 belongs to the system and never reaches the game",
        "settings.ini:7: neither a setting, a [section] nor a comment",
        "settings.ini:9: unknown section [sound]",
        "settings.ini:11: pixels_per_degree must be a number from 0.1 to 1000",
        "settings.ini:12: pixels_per_degree must be a number from 0.1 to 1000",
        "settings.ini:13: pixels_per_degree must be a number from 0.1 to 1000",
        "settings.ini:14: invert_look must be true or false",
        "settings.ini:15: unknown setting 'speed' in [mouse]",
        "settings.ini:16: neither a setting, a [section] nor a comment",
        "settings.ini:19: windowed must be true or false",
        "settings.ini:21: dead_zone must be a number from 0 to 0.95",
        "settings.ini:22: turn_speed must be a number from 1 to 1440",
        "settings.ini:24: unknown pad button 'z'",
        "settings.ini:25: line longer than 198 characters",
        "settings.ini:27: music_volume must be a whole number from 0 to 100",
        "settings.ini:28: music_volume must be a whole number from 0 to 100",
        "settings.ini:29: effects_volume must be a whole number from 0 to 100",
        "settings.ini:30: effects_volume must be a whole number from 0 to 100",
        "settings.ini:31: effects_volume must be a whole number from 0 to 100",
        "settings.ini:33: unknown setting 'volume' in [audio]",
        "settings.ini:36: resolution must be desktop or one of the sizes F1 steps through",
        "settings.ini:37: resolution must be desktop or one of the sizes F1 steps through",
        "settings.ini:38: pace is frame, steady or auto, not 'fast'",
        "settings.ini:40: text_scale must be a whole number from 1 to 4",
        "settings.ini:41: text_scale must be a whole number from 1 to 4",
        "settings.ini:42: text_scale must be a whole number from 1 to 4",
        "settings.ini:43: captions must be true or false",
        "settings.ini:45: game_speed must be a whole number from 50 to 100",
        "settings.ini:46: game_speed must be a whole number from 50 to 100",
        "settings.ini:48: game_speed must be a whole number from 50 to 100",
    };
    EXPECT_EQ(problems, expected);
    // "fire = a, z" has one good button and one unknown, and the good one is not taken either.
    EXPECT_EQ(settings.padActions, ws::DefaultPadActions);
    // Just jump = Return is left. F5 was a valid name, but it shared its list with the unknown
    // Hyper, and one bad name drops the whole list.
    ASSERT_EQ(settings.bindings.size(), 1u);
    EXPECT_EQ(settings.bindings[0].key, VkReturn);
    EXPECT_EQ(settings.bindings[0].code, Code::ActJump);
    EXPECT_EQ(settings.mouse.pixelsPerDegree, 8.0);
    EXPECT_FALSE(settings.mouse.invertLook);
    EXPECT_FALSE(settings.vsync);
    EXPECT_FALSE(settings.windowed);
    EXPECT_EQ(settings.pace, StepPace::Auto);
    EXPECT_EQ(settings.pad.deadZone, ws::PadFeel{}.deadZone);
    EXPECT_EQ(settings.pad.turnSpeed, 360.0);
    EXPECT_EQ(settings.musicVolume, 40);
    EXPECT_EQ(settings.effectsVolume, 100);
    EXPECT_EQ(settings.resolutionRow, 2);
    EXPECT_EQ(settings.textScale, 2);
    EXPECT_FALSE(settings.captions);
    EXPECT_EQ(settings.gameSpeed, 80);
}

// The INI library stops a line at a NUL; what stands before it must not pass
// for the whole line.
TEST(Settings, ALineHoldingANulIsReportedAndSkipped)
{
    using namespace std::string_literals;
    // The s suffix keeps the bytes after a NUL, and the NUL at the end of the second case; a plain
    // literal turned into a string would stop at the first one. Do not put an octal digit right
    // after \0, or it joins the escape.
    const std::string cases[] = {
        "pixels_per_degree = 2\0junk"s,
        "pixels_per_degree = 2\0"s,
        "pixels_per_degree\0 = 2"s,
        "\0pixels_per_degree = 2"s,
        "; a comment\0pixels_per_degree = 2"s,
        "[display]\0"s,  // a section left unopened: the next line stays in [mouse]
    };
    for (const std::string &line : cases) {
        std::vector<std::string> problems;
        const PlayerSettings settings = Parse("[mouse]\n" + line + "\ninvert_look = true\n", problems);
        EXPECT_EQ(problems, (std::vector<std::string>{"settings.ini:2: a NUL byte inside the line"}))
            << testing::PrintToString(line);
        EXPECT_EQ(settings.mouse.pixelsPerDegree, 8.0) << testing::PrintToString(line);
        EXPECT_TRUE(settings.mouse.invertLook) << testing::PrintToString(line);
    }
}

// "F6," ends in an empty name, which spoils the list, so F6 is not bound either. A value with
// nothing in it gets a message of its own.
TEST(Settings, AKeyListWithAnEmptyNameIsBad)
{
    std::vector<std::string> problems;
    const PlayerSettings settings = Parse("[keys]\nfire = F6,\nunbind =\n", problems);
    EXPECT_EQ(problems, (std::vector<std::string>{"settings.ini:2: unknown key name ''",
                                                  "settings.ini:3: no key named"}));
    EXPECT_TRUE(settings.bindings.empty());
}

class ApplySettingsTest : public ::testing::Test {
protected:
    // ApplySettings writes to the global Mouse, which outlives the test. GoogleTest runs TearDown
    // even after a failed ASSERT, so an inverted look cannot leak into later tests.
    void TearDown() override { Mouse = MouseFeel{}; }

    InputState input;
};

TEST_F(ApplySettingsTest, BindingsAddKeysAndOnlyUnbindTakesDefaultsAway)
{
    // An AZERTY layout: walk on Z Q S D, turn on A E.
    std::vector<std::string> problems;
    // unbind names A after turn_left has bound it, yet A must end up turning left. Defaults are
    // therefore taken away before the bindings go in, whatever the order of the lines.
    const PlayerSettings settings = Parse("[keys]\n"
                                          "walk_forward = Z\n"
                                          "strafe_left = Q\n"
                                          "turn_left = A\n"
                                          "unbind = W, A\n"
                                          "screenshot = F7\n"
                                          "[mouse]\n"
                                          "invert_look = true\n",
                                          problems);
    ASSERT_TRUE(problems.empty());
    ApplySettings(settings, input);
    // W, unbound and given nothing new, maps to its own key code. S, D and E keep their defaults,
    // and F8 still takes screenshots beside the new F7.
    const std::pair<int, ActionCode> cases[] = {
        {VkA + 25, Code::ActForward}, {VkQ, Code::ActStrafeLeft},  {VkA, Code::ActTurnLeft},
        {VkW, VkW},                   {VkS, Code::ActBack},        {VkD, Code::ActStrafeRight},
        {VkF1 + 6, Code::ActScreenshot}, {VkF8, Code::ActScreenshot}, {VkE, Code::ActTurnRight},
    };
    for (const auto &[key, code] : cases)
        EXPECT_EQ(input.KeyMap[static_cast<std::size_t>(key)], code) << key;
    EXPECT_TRUE(Mouse.invertLook);
}

TEST(SettingsFile, FoundUnderTheXdgConfigFolderOrTheHome)
{
    struct Case {
        const char *configHome;
        const char *home;
        const char *path;
    };
    // An empty or relative config folder counts as unset and falls back to .config under the home,
    // as the XDG rules ask. With neither folder known the path is empty.
    const Case cases[] = {
        {"/cfg", "/home/p", "/cfg/vantrel/settings.ini"},
        {"", "/home/p", "/home/p/.config/vantrel/settings.ini"},
        {nullptr, "/home/p", "/home/p/.config/vantrel/settings.ini"},
        {"relative/cfg", "/home/p", "/home/p/.config/vantrel/settings.ini"},
        {nullptr, nullptr, ""},
        {"", "", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SettingsPath(c.configHome, c.home), c.path) << (c.configHome ? c.configHome : "(unset)");
}

TEST(SettingsFile, OnlyARegularFileWithinTheBoundIsRead)
{
    const TempDir dir;
    const std::string inverted = "[mouse]\ninvert_look = true\n";
    const std::string fifo = dir.Path() + "/fifo.ini";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string zero = dir.Path() + "/zero.ini";
    ASSERT_EQ(symlink("/dev/zero", zero.c_str()), 0);
    // Blank lines pad the text to exactly MaxSettingsBytes, the longest file still read. One more
    // byte makes tooLong; its setting stands at the start, so an unchanged look shows the file was
    // skipped whole, not cut at the bound.
    const std::string full = inverted + std::string(MaxSettingsBytes - inverted.size(), '\n');
    const std::string tooLong = full + "\n";
    struct Case {
        std::string path;
        std::string error;  // after "path: "; empty: nothing said
        bool read;          // the inverted look is taken
    };
    // A missing file is silent, since playing without one is normal. The others that are skipped
    // name their path, with no line number because the whole file is concerned.
    const Case cases[] = {
        {dir.Path() + "/missing.ini", "", false},
        {dir.Path(), "not a regular file; skipped", false},
        {fifo, "not a regular file; skipped", false},  // nobody writes to it: reading it would wait for ever
        {zero, "not a regular file; skipped", false},  // endless
        {dir.Write("long.ini", {tooLong.begin(), tooLong.end()}), "longer than " + std::to_string(MaxSettingsBytes) + " bytes; skipped",
         false},
        {dir.Write("full.ini", {full.begin(), full.end()}), "", true},
    };
    // A read that waits ends the test program here rather than hanging it.
    alarm(30);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        std::ostringstream errors;
        const PlayerSettings settings = LoadSettingsFile(c.path, errors);
        EXPECT_EQ(errors.str(), c.error.empty() ? "" : c.path + ": " + c.error + "\n");
        EXPECT_EQ(settings.mouse.invertLook, c.read);
    }
    // Cancels the alarm. Left pending, it would end the program in the middle of a later test.
    alarm(0);
}

// A settings file holding `text` in the temporary folder, gone with the value.
class TemporarySettingsFile {
public:
    explicit TemporarySettingsFile(const std::string &text)
    {
        // mkstemp replaces the X's in path_ with the name it picked and creates the file. On
        // failure written_ stays false, so tests assert Written() before using the path.
        const int fd = mkstemp(path_);
        if (fd < 0)
            return;
        // A short write counts as failure, so no test runs on half of its text.
        written_ = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        close(fd);
    }
    ~TemporarySettingsFile() { std::remove(path_); }
    // A copy would delete the file while the first object still used it.
    TemporarySettingsFile(const TemporarySettingsFile &) = delete;
    TemporarySettingsFile &operator=(const TemporarySettingsFile &) = delete;

    bool Written() const { return written_; }
    const char *Path() const { return path_; }

private:
    // 28 characters and the closing NUL. It is an array rather than a pointer to a literal because
    // mkstemp writes into it.
    char path_[29] = "/tmp/vantrel-settings-XXXXXX";
    bool written_ = false;
};

TEST(SettingsFile, AFilesProblemsNameTheFile)
{
    const TemporarySettingsFile file("[mouse]\ninvert_look = true\nwheel = 1\n");
    ASSERT_TRUE(file.Written());
    std::ostringstream errors;
    EXPECT_TRUE(LoadSettingsFile(file.Path(), errors).mouse.invertLook);
    EXPECT_EQ(errors.str(), std::string(file.Path()) + ":3: unknown setting 'wheel' in [mouse]\n");
}

// A hostile file cannot drive the terminal through the lines it is told by.
TEST(SettingsFile, WhatAFileSaysIsToldEscaped)
{
    // The value is no known key name, so the message quotes it. Escape, bell and the byte FF must
    // come out as the visible text \x1B, \x07 and \xFF, while the printable characters between
    // them stay as they are.
    const TemporarySettingsFile file("[keys]\nfire = \x1B]0;title\a\xFF\n");
    ASSERT_TRUE(file.Written());
    std::ostringstream errors;
    LoadSettingsFile(file.Path(), errors);
    EXPECT_EQ(errors.str(), std::string(file.Path()) + ":2: unknown key name '\\x1B]0;title\\x07\\xFF'\n");
}

}  // namespace
