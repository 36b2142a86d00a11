// SPDX-License-Identifier: GPL-2.0-or-later
// The player's settings as a recording keeps them, and the settings a
// playback runs under: each control goes into its own field of the record
// and comes back out of it, and a record no settings file could make is
// refused.
#include "app/recorded_settings.h"

#include "common/virtual_keys.h"
#include "shell/settings_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

// Drives recording and playback of settings from one table of cases, each writing the same change
// twice: into a player's settings and into the record expected of them. Going one way,
// RecordedSettingsOf must turn the first half into the second; going the other, SettingsOfRecorded
// or SettingsOfPlayback lays the record over other settings, which are then recorded again and
// compared. Both halves start from the defaults, so a case states only what it changes. The last
// test leaves the table and tries values at and just past the limits.
constexpr int VkZ = 'Z';

// Compares field by field, so a failure names the field that differs and the rest are still
// checked. A field added to DemoSettings needs its own line here, or the tests would not see it go
// astray. The doubles are compared exactly, with no tolerance: a setting must come through
// unchanged.
void ExpectSameRecord(const DemoSettings &actual, const DemoSettings &expected)
{
    EXPECT_EQ(actual.keyMap, expected.keyMap);
    EXPECT_EQ(actual.pixelsPerDegree, expected.pixelsPerDegree);
    EXPECT_EQ(actual.invertLook, expected.invertLook);
    EXPECT_EQ(actual.deadZone, expected.deadZone);
    EXPECT_EQ(actual.turnSpeed, expected.turnSpeed);
    EXPECT_EQ(actual.padActions, expected.padActions);
    EXPECT_EQ(actual.musicVolume, expected.musicVolume);
    EXPECT_EQ(actual.effectsVolume, expected.effectsVolume);
    EXPECT_EQ(actual.windowed, expected.windowed);
    EXPECT_EQ(actual.captions, expected.captions);
    EXPECT_EQ(actual.gameSpeed, expected.gameSpeed);
}

// Stands for the switches given at the start. With both false, a windowed or captions value in the
// record can come only from the player's settings, which is why the round trips below pass
// Asked(false).
GameOptions Asked(bool windowed, bool captions = false)
{
    GameOptions options;
    options.windowed = windowed;
    options.captions = captions;
    return options;
}

// One control changed from the game's own, in the player's settings and in
// the record that keeps it. Each value differs from every other field's, so
// two fields swapped show.
struct Case {
    const char *name;
    std::function<void(PlayerSettings &)> player;
    std::function<void(DemoSettings &)> record;
    // Set for the rows where the switch alone asks: the player's settings stay at their defaults
    // and the record must still say true. Other rows leave it out and get false.
    bool windowedOption = false;
    bool captionsOption = false;
};

// Takes both steps: the binding gives Z the action, but W keeps its own unless it is unbound too.
void WalkOnZ(PlayerSettings &s)
{
    s.unbound.push_back(VkW);
    s.bindings.push_back({VkZ, Code::ActForward});
}
void WalkOnZ(DemoSettings &r)
{
    // An unbound key is not zero in the map but stands for itself: W's entry holds W's own code.
    r.keyMap[VkW] = VkW;
    r.keyMap[VkZ] = Code::ActForward;
}
void ScreenshotOnY(PlayerSettings &s)
{
    s.padActions[static_cast<int>(ws::PadControl::NorthButton)] = Code::ActScreenshot;
    // A button cleared of its action must be kept as well as one given a new action. Unlike a key,
    // it holds NoAction and not its own code.
    s.padActions[static_cast<int>(ws::PadControl::SouthButton)] = NoAction;
}
void ScreenshotOnY(DemoSettings &r)
{
    r.padActions[static_cast<int>(ws::PadControl::NorthButton)] = Code::ActScreenshot;
    r.padActions[static_cast<int>(ws::PadControl::SouthButton)] = NoAction;
}

// The first row changes nothing, so it holds the two sets of defaults to each other. The last
// changes every control together, which shows a field that overwrites another. WalkOnZ and
// ScreenshotOnY are wrapped in lambdas because each name is overloaded, and a std::function cannot
// pick an overload by itself.
const Case Cases[] = {
    {"the game's own", [](PlayerSettings &) {}, [](DemoSettings &) {}},
    {"walking moved from W to Z", [](PlayerSettings &s) { WalkOnZ(s); }, [](DemoSettings &r) { WalkOnZ(r); }},
    {"mouse pixels per degree", [](PlayerSettings &s) { s.mouse.pixelsPerDegree = 2.5; },
     [](DemoSettings &r) { r.pixelsPerDegree = 2.5; }},
    {"inverted look", [](PlayerSettings &s) { s.mouse.invertLook = true; },
     [](DemoSettings &r) { r.invertLook = true; }},
    {"pad dead zone", [](PlayerSettings &s) { s.pad.deadZone = 0.4; }, [](DemoSettings &r) { r.deadZone = 0.4; }},
    {"pad turn speed", [](PlayerSettings &s) { s.pad.turnSpeed = 90.0; },
     [](DemoSettings &r) { r.turnSpeed = 90.0; }},
    {"pad buttons", [](PlayerSettings &s) { ScreenshotOnY(s); }, [](DemoSettings &r) { ScreenshotOnY(r); }},
    {"music volume", [](PlayerSettings &s) { s.musicVolume = 30; }, [](DemoSettings &r) { r.musicVolume = 30; }},
    {"effects volume", [](PlayerSettings &s) { s.effectsVolume = 70; },
     [](DemoSettings &r) { r.effectsVolume = 70; }},
    {"windowed by the settings file", [](PlayerSettings &s) { s.windowed = true; },
     [](DemoSettings &r) { r.windowed = true; }},
    {"windowed by --windowed", [](PlayerSettings &) {}, [](DemoSettings &r) { r.windowed = true; }, true},
    {"captions by the settings file", [](PlayerSettings &s) { s.captions = true; },
     [](DemoSettings &r) { r.captions = true; }},
    {"captions by --captions", [](PlayerSettings &) {}, [](DemoSettings &r) { r.captions = true; }, false, true},
    {"game speed", [](PlayerSettings &s) { s.gameSpeed = 65; }, [](DemoSettings &r) { r.gameSpeed = 65; }},
    {"everything at once",
     [](PlayerSettings &s) {
         WalkOnZ(s);
         ScreenshotOnY(s);
         // Filled by position: pixels per degree, then inverted look; on the next line dead zone,
         // then turn speed. The record's half names the same four values one by one.
         s.mouse = {0.75, true};
         s.pad = {0.1, 720.0};
         // Zero is a volume like any other and must not be taken for a setting left out.
         s.musicVolume = 0;
         s.effectsVolume = 55;
         s.windowed = true;
         s.captions = true;
         s.gameSpeed = MinGameSpeed;
     },
     [](DemoSettings &r) {
         WalkOnZ(r);
         ScreenshotOnY(r);
         r.pixelsPerDegree = 0.75;
         r.invertLook = true;
         r.deadZone = 0.1;
         r.turnSpeed = 720.0;
         r.musicVolume = 0;
         r.effectsVolume = 55;
         r.windowed = true;
         r.captions = true;
         r.gameSpeed = MinGameSpeed;
     }},
};

TEST(RecordedSettings, ARecordingKeepsEachControlInItsOwnField)
{
    for (const Case &c : Cases) {
        SCOPED_TRACE(c.name);
        PlayerSettings player;
        c.player(player);
        DemoSettings expected = DefaultDemoSettings();
        c.record(expected);
        ExpectSameRecord(RecordedSettingsOf(player, Asked(c.windowedOption, c.captionsOption)), expected);
    }
}

// A playback runs under the record, not the player's own file: whatever the
// player's settings held before, they come out as the record says, and
// recorded again they give the same record.
TEST(RecordedSettings, APlaybackRunsUnderTheRecordOnly)
{
    for (const Case &c : Cases) {
        SCOPED_TRACE(c.name);
        DemoSettings record = DefaultDemoSettings();
        c.record(record);
        PlayerSettings players;  // another player's file: none of it may stay
        // Chosen to clash with the rows that move walking to Z: were this list kept, Z would stay
        // without its action. The binding of X would likewise show in the key map.
        players.unbound = {VkZ, 'X'};
        players.bindings = {{'X', Code::ActFire}};
        // The opposite of the record's value, whichever row is run, so a flag left as it was
        // cannot pass by luck. Windowed and captions below do the same.
        players.mouse = {123.0, !record.invertLook};
        players.pad = {0.9, 1000.0};
        players.padActions.fill(Code::ActJump);
        players.musicVolume = 99;
        players.effectsVolume = 98;
        players.windowed = !record.windowed;
        players.captions = !record.captions;
        // Never the record's own speed: a record of 65 meets 100 here, and one of 100 meets 80.
        players.gameSpeed = record.gameSpeed == 100 ? 80 : 100;
        players.vsync = false;

        std::string problem;
        ASSERT_TRUE(SettingsOfRecorded(record, players, problem)) << problem;
        EXPECT_EQ(problem, "");
        // Compares the map that results, not the lists of unbound keys and bindings, since
        // different lists can lead to the same map.
        EXPECT_EQ(AppliedKeyMap(players), record.keyMap);
        EXPECT_EQ(players.mouse.pixelsPerDegree, record.pixelsPerDegree);
        EXPECT_EQ(players.mouse.invertLook, record.invertLook);
        EXPECT_EQ(players.pad.deadZone, record.deadZone);
        EXPECT_EQ(players.pad.turnSpeed, record.turnSpeed);
        EXPECT_EQ(players.padActions, record.padActions);
        EXPECT_EQ(players.musicVolume, record.musicVolume);
        EXPECT_EQ(players.effectsVolume, record.effectsVolume);
        EXPECT_EQ(players.windowed, record.windowed);
        EXPECT_EQ(players.captions, record.captions);
        EXPECT_EQ(players.gameSpeed, record.gameSpeed);
        EXPECT_TRUE(players.vsync);  // no demo holds it: the game's own
        ExpectSameRecord(RecordedSettingsOf(players, Asked(false)), record);
    }
}

// A timedemo is not held to the display's refresh, whatever the record; a
// playback in real time is, as the game is.
TEST(RecordedSettings, OnlyAPlaybackAsFastAsItCanTurnsVsyncOff)
{
    const struct {
        Pace pace;
        bool vsync;
    } paces[] = {{Pace::RealTime, true}, {Pace::AsFastAsItCan, false}};
    for (const auto &p : paces) {
        for (const Case &c : Cases) {
            SCOPED_TRACE(std::string(c.name) + (p.vsync ? ", in real time" : ", as fast as it can"));
            DemoSettings record = DefaultDemoSettings();
            c.record(record);
            PlayerSettings settings;
            // Starts from the wrong value, so the call has to set it for either pace.
            settings.vsync = !p.vsync;
            std::string problem;
            ASSERT_TRUE(SettingsOfPlayback(record, p.pace, settings, problem)) << problem;
            EXPECT_EQ(settings.vsync, p.vsync);
            ExpectSameRecord(RecordedSettingsOf(settings, Asked(false)), record);
        }
        // The pace does not loosen the check: a turn speed of 0 is refused both ways, with the
        // same words SettingsOfRecorded gives.
        DemoSettings damaged = DefaultDemoSettings();
        damaged.turnSpeed = 0;
        PlayerSettings settings;
        std::string problem;
        EXPECT_FALSE(SettingsOfPlayback(damaged, p.pace, settings, problem));
        EXPECT_EQ(problem, "is damaged: its settings hold a value no settings file allows");
    }
}

// A record with a value outside what the settings file allows is refused;
// the limits themselves are allowed.
TEST(RecordedSettings, ValuesNoSettingsFileAllowsAreRefused)
{
    // NaN compares false with everything, so a check that only asks whether a value is below the
    // low limit or above the high one would let it through.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Limit {
        const char *name;
        // A pointer to the member, so one loop can write whichever field the row names.
        double DemoSettings::*field;
        double low;
        double high;
    };
    const Limit limits[] = {
        {"pixels per degree", &DemoSettings::pixelsPerDegree, MinPixelsPerDegree, MaxPixelsPerDegree},
        {"dead zone", &DemoSettings::deadZone, MinDeadZone, MaxDeadZone},
        {"turn speed", &DemoSettings::turnSpeed, MinTurnSpeed, MaxTurnSpeed},
    };
    // Kept as int so that one below and one above the limits can be written plainly. The ends of a
    // byte, 0 and 255, are tried as well.
    const struct {
        int speed;
        bool allowed;
    } speeds[] = {{MinGameSpeed, true}, {MaxGameSpeed, true}, {MinGameSpeed - 1, false}, {MaxGameSpeed + 1, false},
                  {0, false}, {255, false}};
    for (const auto &s : speeds) {
        SCOPED_TRACE("game speed " + std::to_string(s.speed));
        DemoSettings record = DefaultDemoSettings();
        // The record holds the speed in eight bits, so a row must lie within 0 to 255; 256 would
        // wrap to 0 and test another value than the trace names.
        record.gameSpeed = static_cast<std::uint8_t>(s.speed);
        PlayerSettings settings;
        std::string problem;
        EXPECT_EQ(SettingsOfRecorded(record, settings, problem), s.allowed);
    }
    for (const Limit &limit : limits) {
        // Both limits are allowed, and std::nextafter gives the closest double outside each, so
        // even the smallest step past a limit must be refused.
        const struct {
            double value;
            bool allowed;
        } values[] = {
            {limit.low, true},
            {limit.high, true},
            {std::nextafter(limit.low, -1e9), false},
            {std::nextafter(limit.high, 1e9), false},
            {nan, false},
            {-std::numeric_limits<double>::infinity(), false},
        };
        for (const auto &v : values) {
            // std::to_string prints six decimals, so a limit and its neighbour can look the same
            // in a failure; the expected result tells them apart.
            SCOPED_TRACE(std::string(limit.name) + " " + std::to_string(v.value));
            DemoSettings record = DefaultDemoSettings();
            record.*limit.field = v.value;
            PlayerSettings settings;
            std::string problem;
            EXPECT_EQ(SettingsOfRecorded(record, settings, problem), v.allowed);
            EXPECT_EQ(problem, v.allowed ? "" : "is damaged: its settings hold a value no settings file allows");
        }
    }
}

}  // namespace
