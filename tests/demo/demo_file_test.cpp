// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/outside_gate.h"
#include "demo/crc32.h"
#include "demo/demo_reader.h"
#include "demo/demo_writer.h"
#include "tests/demo/demo_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Kind = ws::WindowMessage::Kind;

std::string Check(const Bytes &bytes, DemoConfiguration configuration = BuiltConfiguration)
{
    DemoExtent extent;
    return CheckDemo(bytes.data(), bytes.size(), configuration, extent);
}

// The records after the settings record.
std::vector<DemoRecord> Records(const Bytes &bytes)
{
    std::vector<DemoRecord> records;
    DemoCursor cursor(bytes.data(), bytes.size());
    DemoRecord record;
    while (cursor.Next(record))
        if (record.kind != DemoRecord::Kind::Settings)
            records.push_back(record);
    EXPECT_EQ(cursor.Problem(), "");
    return records;
}

// The records after DemoOf's settings and pace: those its `write` put, and the end.
std::vector<DemoRecord> WrittenRecords(const Bytes &bytes)
{
    std::vector<DemoRecord> records = Records(bytes);
    EXPECT_EQ(records.at(0).kind, DemoRecord::Kind::Pace);
    records.erase(records.begin());
    return records;
}

void PutU32(Bytes &bytes, std::size_t at, std::uint32_t value)
{
    for (std::size_t i = 0; i < 4; ++i)
        bytes.at(at + i) = static_cast<std::uint8_t>(value >> (8 * i));
}

// `whole` cut to every size from `from` up to `to` (not included): before
// the first of `checkpointEnds` it is refused as cut short (inside the magic
// number, as no demo at all); from there it plays to the last checkpoint it
// holds whole.
void ExpectEveryCut(const Bytes &whole, std::size_t from, std::size_t to,
                    const std::vector<std::size_t> &checkpointEnds = {})
{
    for (std::size_t size = from; size < to; ++size) {
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
        DemoExtent extent;
        const std::string problem = CheckDemo(cut.data(), cut.size(), BuiltConfiguration, extent);
        std::uint32_t reached = 0;
        while (reached < checkpointEnds.size() && checkpointEnds[reached] <= size)
            ++reached;
        if (reached == 0) {
            const char *refusal = size < sizeof DemoMagic ? "is not a demo" : "is cut short";
            EXPECT_EQ(problem.rfind(refusal, 0), 0u) << size << " bytes: " << problem;
            continue;
        }
        EXPECT_EQ(problem, "") << size << " bytes";
        EXPECT_TRUE(extent.cut) << size << " bytes";
        EXPECT_EQ(extent.playable, checkpointEnds[reached - 1]) << size << " bytes";
        EXPECT_EQ(extent.cutAfterFrame, reached * DemoCheckpointFrames) << size << " bytes";
    }
}

// Each byte of `bytes` changed in turn: refused when it lies before
// `refusedBefore`; from there refused, or played as a cut to where
// `playableIfAccepted` says.
void ExpectEveryChangedByte(const Bytes &bytes, std::size_t refusedBefore,
                            const std::function<std::size_t(std::size_t at)> &playableIfAccepted = nullptr)
{
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        Bytes changed = bytes;
        changed[at] ^= 0x10;
        DemoExtent extent;
        const std::string problem = CheckDemo(changed.data(), changed.size(), BuiltConfiguration, extent);
        if (at < refusedBefore) {
            EXPECT_NE(problem, "") << "byte " << at;
        } else if (problem.empty()) {
            EXPECT_TRUE(extent.cut) << "byte " << at;
            EXPECT_EQ(extent.playable, playableIfAccepted(at)) << "byte " << at;
        }
    }
}

// A whole file of what `write` puts (DemoOf), refused with `problem`, where
// "{n}" stands for the byte n past the first record the case writes.
struct WrittenCase {
    const char *what;
    void (*write)(DemoWriter &w);
    std::string problem;
};

void ExpectRefused(const std::vector<WrittenCase> &cases)
{
    for (const WrittenCase &c : cases) {
        std::string problem = c.problem;
        const std::size_t open = problem.find('{');
        if (open != std::string::npos) {
            const std::size_t close = problem.find('}');
            problem.replace(open, close - open + 1,
                            std::to_string(FirstWrittenRecord + std::stoul(problem.substr(open + 1, close - open - 1))));
        }
        EXPECT_EQ(Check(DemoOf(c.write)), problem) << c.what;
    }
}

TEST(Crc32, MatchesTheStandardCheckValueInAnyPieces)
{
    const auto *text = reinterpret_cast<const std::uint8_t *>("123456789");
    EXPECT_EQ(Crc32(0, text, 9), 0xCBF43926u);
    EXPECT_EQ(Crc32(Crc32(0, text, 4), text + 4, 5), 0xCBF43926u);
}

TEST(DemoFile, RecordsComeBackInTheirOrderWithClockRunsGathered)
{
    const Bytes bytes = SmallDemo();
    ASSERT_EQ(Check(bytes), "");
    EXPECT_EQ(std::memcmp(bytes.data(), "VNTRLDEM\4\0\0\0", 12), 0);

    const std::vector<DemoRecord> records = Records(bytes);
    std::string kinds;
    for (const DemoRecord &record : records)
        kinds += static_cast<char>(record.kind);
    EXPECT_EQ(kinds, "CCSTMMFCMMMBFCMME");
    EXPECT_EQ(records[0].clock, 1000u);
    EXPECT_EQ(records[0].count, 2);
    EXPECT_EQ(records[1].clock, 1001u);
    EXPECT_EQ(records[1].count, 1);
    EXPECT_EQ(records[2].seed, 1765650000);
    EXPECT_FALSE(records[3].steady);
    EXPECT_EQ(records[4].message.width, 1680);
    EXPECT_EQ(records[4].message.height, 1050);
    EXPECT_EQ(records[5].message.key, 115);
    EXPECT_EQ(records[8].frame, 1u);
    EXPECT_EQ(records[8].message.dx, -12);
    EXPECT_EQ(records[8].message.dy, 7);
    EXPECT_TRUE(records[9].message.minimised);
    EXPECT_FALSE(records[10].message.minimised);
    EXPECT_TRUE(records[11].answer);
    EXPECT_EQ(records[15].message.kind, Kind::Quit);
    EXPECT_EQ(records[16].summary.score, 3);
    EXPECT_EQ(records[16].summary.frames, 2u);
}

TEST(DemoFile, AClockRecordHoldsAtMost65535Readings)
{
    const Bytes bytes = DemoOf([](DemoWriter &w) {
        for (int i = 0; i < 70000; ++i)
            w.Clock(7);
    });
    ASSERT_EQ(Check(bytes), "");
    const std::vector<DemoRecord> records = WrittenRecords(bytes);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].count, 65535);
    EXPECT_EQ(records[1].count, 70000 - 65535);
}

TEST(DemoFile, EveryCutIsRefused)
{
    const Bytes whole = SmallDemo();
    ExpectEveryCut(whole, 0, whole.size());
}

TEST(DemoFile, EveryChangedByteIsRefused)
{
    const Bytes whole = SmallDemo();
    ExpectEveryChangedByte(whole, whole.size());
}

// Damage that a checksum alone would not tell: files whose checksum is right.
TEST(DemoFile, APadsLookComesBackExactly)
{
    const Bytes bytes = DemoOf([](DemoWriter &w) {
        w.Message(0, DemoMessage(Kind::Look, 1234567, -1));
        w.Message(0, DemoMessage(Kind::Look, -2000000000, 2000000000));
    });
    ASSERT_EQ(Check(bytes), "");
    const std::vector<DemoRecord> records = WrittenRecords(bytes);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].message.kind, Kind::Look);
    EXPECT_EQ(records[0].message.turn, 1234567 / ws::LookUnitsPerDegree);
    EXPECT_EQ(records[0].message.look, -1 / ws::LookUnitsPerDegree);
    EXPECT_EQ(records[1].message.turn, -ws::MaxLookDegrees);
    EXPECT_EQ(records[1].message.look, ws::MaxLookDegrees);
}

TEST(DemoFile, RefusesWhatNoRecordingMakes)
{
    const std::string NoWindowMakes = "is damaged: a window message no window makes at byte {0}";
    ExpectRefused({
        {"a message ahead of its frame", [](DemoWriter &w) { w.Message(5, DemoMessage(Kind::Close)); },
         "is damaged: a window message of frame 5 among the records of frame 0"},
        {"a key beyond the key map", [](DemoWriter &w) { w.Message(0, DemoMessage(Kind::KeyDown, 256)); },
         NoWindowMakes},
        {"a look beyond 2000 degrees",
         [](DemoWriter &w) { w.Message(0, DemoMessage(Kind::Look, 2000000001, 0)); }, NoWindowMakes},
        {"a negative size", [](DemoWriter &w) { w.Message(0, DemoMessage(Kind::Size, -1, 10)); }, NoWindowMakes},
        {"a pad holding what no control can",
         [](DemoWriter &w) { w.Message(0, DemoMessage(Kind::PadActionDown, Code::ActCreateWindow)); }, NoWindowMakes},
        {"a pad letting go of a key's own code",
         [](DemoWriter &w) { w.Message(0, DemoMessage(Kind::PadActionUp, 'W')); }, NoWindowMakes},
        {"a second settings record", [](DemoWriter &w) { w.Settings(DefaultDemoSettings()); },
         "is damaged: a settings record where none belongs"},
        {"a frame the end does not count", [](DemoWriter &w) { w.Frame(); },
         "is damaged: its end record counts 0 frames, its records 1"},
        {"a game time the clock does not show", [](DemoWriter &w) { w.Clock(5); w.Clock(9); },
         "is damaged: its end record's game time disagrees with its clock readings"},
    });
}

TEST(DemoFile, NamesWhatIsWrongWithAFile)
{
    const Bytes good = SmallDemo();
    Bytes otherVersion = good;
    PutU32(otherVersion, 8, 5);
    Bytes versionZero = good;
    PutU32(versionZero, 8, 0);
    Bytes unknownConfiguration = good;
    PutU32(unknownConfiguration, 12, 7);
    Bytes trailing = good;
    trailing.push_back('F');
    Bytes unknownRecord(good.begin(), good.begin() + DemoHeaderSize);
    unknownRecord.push_back('Z');
    Bytes badChecksum = good;
    badChecksum.back() ^= 1;

    struct Case {
        const Bytes &bytes;
        std::string problem;
    };
    const Case cases[] = {
        {Bytes{}, "is not a demo file (no demo magic number at its start)"},
        {Bytes{'B', 'M', 0, 0}, "is not a demo file (no demo magic number at its start)"},
        {Bytes(good.begin(), good.begin() + 10), "is cut short inside its header"},
        {Bytes(good.begin(), good.begin() + DemoHeaderSize), "is cut short: it ends before its end record"},
        {otherVersion, "is a demo of version 5; this game plays versions 1 to 4 only"},
        {versionZero, "is a demo of version 0; this game plays versions 1 to 4 only"},
        {unknownConfiguration, "is damaged: unknown configuration 7"},
        {trailing, "is damaged: bytes follow its end record"},
        {unknownRecord, "is damaged: an unknown record at byte 16"},
        {badChecksum, "is damaged: its checksum does not match its contents"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Check(c.bytes), c.problem);
}

// A player's own controls, none of them the game's.
DemoSettings PlayersControls()
{
    DemoSettings settings = DefaultDemoSettings();
    settings.keyMap['W'] = 'W';
    settings.keyMap['Z'] = Code::ActForward;
    settings.keyMap[0x77] = Code::ActScreenshot;  // F8 moved to F8's neighbour
    settings.pixelsPerDegree = 2.5;
    settings.invertLook = true;
    settings.deadZone = 0.1;
    settings.turnSpeed = 720;
    settings.padActions[static_cast<std::size_t>(ws::PadControl::NorthButton)] = Code::ActScreenshot;
    settings.padActions[static_cast<std::size_t>(ws::PadControl::SouthButton)] = NoAction;
    settings.musicVolume = 0;
    settings.effectsVolume = 55;
    settings.windowed = true;
    settings.captions = true;
    settings.gameSpeed = 60;
    return settings;
}

TEST(DemoFile, KeepsTheSettingsTheRecordingRanUnder)
{
    const DemoSettings mine = PlayersControls();
    DemoWriter w(BuiltConfiguration);
    w.Settings(mine);
    w.Message(0, DemoMessage(Kind::PadActionDown, Code::ActScreenshot));
    w.End({0, Ending::Quit, 0, 0});
    const Bytes bytes = w.Take();
    ASSERT_EQ(Check(bytes), "");
    EXPECT_TRUE(RecordedSettings(bytes.data(), bytes.size()) == mine);
    const std::vector<DemoRecord> records = Records(bytes);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].message.kind, Kind::PadActionDown);
    EXPECT_EQ(records[0].message.action, Code::ActScreenshot);
}

// Captions and the game speed came with version 4: a version-3 file keeps
// every other control and ran without captions at the game's own speed.
TEST(DemoFile, AVersion3DemoRanWithoutCaptionsAtFullSpeed)
{
    DemoWriter w(BuiltConfiguration);
    w.Settings(PlayersControls());
    w.Pace(false);
    w.End({0, Ending::Quit, 0, 0});
    const Bytes old = Version3Of(w.Take());
    ASSERT_EQ(Check(old), "");
    EXPECT_EQ(old[8], 3);
    DemoSettings expected = PlayersControls();
    expected.captions = false;
    expected.gameSpeed = 100;
    EXPECT_TRUE(RecordedSettings(old.data(), old.size()) == expected);
}

TEST(DemoFile, AVersion1DemoPlaysUnderTheGamesOwnSettings)
{
    const Bytes old = Version1Of(SmallDemo());
    ASSERT_EQ(Check(old), "");
    EXPECT_EQ(old[8], 1);
    EXPECT_TRUE(RecordedSettings(old.data(), old.size()) == DefaultDemoSettings());
    EXPECT_EQ(Records(old).size(), Records(SmallDemo()).size() - 1);  // all but the pace record
}

// A version-1 file as the game of that version wrote it, not one made from
// today's writer: the golden demo, recorded in the current configuration.
TEST(DemoFile, ARealVersion1RecordingIsReadAsItWasWritten)
{
    std::ifstream file(VANTREL_TEST_GOLDEN_DEMO, std::ios::binary);
    const Bytes bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ASSERT_GT(bytes.size(), DemoHeaderSize) << VANTREL_TEST_GOLDEN_DEMO;
    DemoExtent extent;
    ASSERT_EQ(CheckDemo(bytes.data(), bytes.size(), DemoConfiguration::Current, extent), "");
    EXPECT_FALSE(extent.cut);
    EXPECT_EQ(extent.playable, bytes.size());
    EXPECT_TRUE(RecordedSettings(bytes.data(), bytes.size()) == DefaultDemoSettings());

    DemoCursor cursor(bytes.data(), bytes.size());
    std::map<DemoRecord::Kind, int> kinds;
    std::uint32_t frames = 0;
    DemoRecord record;
    DemoRecord first;
    while (cursor.Next(record)) {
        if (kinds.empty())
            first = record;
        ++kinds[record.kind];
        if (record.kind == DemoRecord::Kind::Message) {
            EXPECT_EQ(record.frame, frames) << "a message of another frame at byte " << cursor.Offset();
        }
        frames += record.kind == DemoRecord::Kind::Frame ? 1 : 0;
    }
    EXPECT_EQ(cursor.Problem(), "");
    EXPECT_EQ(cursor.Version(), 1u);
    EXPECT_EQ(cursor.Offset(), bytes.size());
    EXPECT_NE(first.kind, DemoRecord::Kind::Settings);
    EXPECT_EQ(kinds[DemoRecord::Kind::Settings], 0);
    EXPECT_EQ(kinds[DemoRecord::Kind::Checkpoint], 0);
    EXPECT_EQ(kinds[DemoRecord::Kind::Seed], 1);
    EXPECT_GT(kinds[DemoRecord::Kind::Message], 0);
    EXPECT_GT(kinds[DemoRecord::Kind::Clock], 0);
    EXPECT_EQ(kinds[DemoRecord::Kind::End], 1);
    EXPECT_EQ(record.kind, DemoRecord::Kind::End);
    // The summary the recording printed: "score 1, lost, 388 frames, game time 49.858 s".
    EXPECT_TRUE(record.summary == (DemoSummary{1, Ending::Lost, 388, 49858}));
    EXPECT_EQ(frames, 388u);
}

// A version-2 file as the game of that version wrote it: its settings, no
// pace record, and so one step a frame wherever it plays.
TEST(DemoFile, ARealVersion2RecordingHoldsItsSettingsAndNoPace)
{
    std::ifstream file(VANTREL_TEST_VERSION2_DEMO, std::ios::binary);
    const Bytes bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    DemoExtent extent;
    ASSERT_EQ(CheckDemo(bytes.data(), bytes.size(), DemoConfiguration::Current, extent), "") << VANTREL_TEST_VERSION2_DEMO;
    DemoCursor cursor(bytes.data(), bytes.size());
    std::map<DemoRecord::Kind, int> kinds;
    DemoRecord record;
    while (cursor.Next(record))
        ++kinds[record.kind];
    EXPECT_EQ(cursor.Version(), 2u);
    EXPECT_EQ(kinds[DemoRecord::Kind::Settings], 1);
    EXPECT_EQ(kinds[DemoRecord::Kind::Pace], 0);
    EXPECT_EQ(kinds[DemoRecord::Kind::Frame], 166);
    EXPECT_TRUE(record.summary == (DemoSummary{0, Ending::Quit, 166, 2780}));
}

TEST(DemoFile, RefusesSettingsWhereTheyDoNotBelongOrHoldNoGamesValues)
{
    const auto withSettings = [](const DemoSettings &settings) {
        DemoWriter w(BuiltConfiguration);
        w.Settings(settings);
        w.End({0, Ending::Quit, 0, 0});
        return w.Take();
    };
    DemoSettings keyToNothing = DefaultDemoSettings();
    keyToNothing.keyMap['Q'] = 'R';  // a key holding another key's code
    DemoSettings padToWindow = DefaultDemoSettings();
    padToWindow.padActions[0] = Code::ActDestroyWindow;
    DemoSettings notANumber = DefaultDemoSettings();
    notANumber.turnSpeed = std::nan("");
    DemoSettings loud = DefaultDemoSettings();
    loud.effectsVolume = 101;
    const std::string bad = "is damaged: a settings record that no game writes at byte 16";

    DemoWriter unsettled(BuiltConfiguration);
    unsettled.Seed(1765650000);
    unsettled.End({0, Ending::Quit, 0, 0});
    Bytes v1WithSettings = Version2Of(SmallDemo());
    v1WithSettings[8] = 1;
    Bytes captionsTwo = withSettings(DefaultDemoSettings());
    captionsTwo[DemoHeaderSize + 5 + DemoSettingsPayloadSize(4) - 2] = 2;
    Bytes v3WithNewSettings = withSettings(DefaultDemoSettings());
    v3WithNewSettings[8] = 3;

    struct Case {
        const char *what;
        Bytes bytes;
        std::string problem;
    };
    const Case cases[] = {
        {"a key bound to another key", withSettings(keyToNothing), bad},
        {"a pad control holding what none can", withSettings(padToWindow), bad},
        {"a turn speed that is no number", withSettings(notANumber), bad},
        {"a volume above 100", withSettings(loud), bad},
        {"captions neither on nor off", captionsTwo, bad},
        {"a version-3 file with version 4's settings", v3WithNewSettings, bad},
        {"a version-1 file with settings", v1WithSettings, "is damaged: a settings record where none belongs"},
        {"a version-2 file without", unsettled.Take(), "is damaged: it does not start with its settings record"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Check(c.bytes), c.problem) << c.what;
}

// What the display answered to the pace asked, read back as it was written,
// right after the seed where the game asks.
TEST(DemoFile, KeepsThePaceTheRecordingRanAt)
{
    for (const bool steady : {false, true}) {
        DemoWriter w(BuiltConfiguration);
        w.Settings(DefaultDemoSettings());
        w.Seed(1765650000);
        w.Pace(steady);
        w.Frame();
        w.End({0, Ending::Quit, 1, 0});
        const Bytes bytes = w.Take();
        ASSERT_EQ(Check(bytes), "") << steady;
        const std::size_t pace = FirstWrittenRecord - 2 + 9;  // after the settings and the seed
        EXPECT_EQ(bytes.at(pace), 'T');
        EXPECT_EQ(bytes.at(pace + 1), steady ? 1 : 0);
        const std::vector<DemoRecord> records = Records(bytes);
        ASSERT_EQ(records.size(), 4u);
        EXPECT_EQ(records[1].kind, DemoRecord::Kind::Pace);
        EXPECT_EQ(records[1].steady, steady);
    }
}

// A version-3 game asks for its pace once, before its first frame; older
// versions never wrote it down and play without one.
TEST(DemoFile, RefusesAPaceRecordOutOfPlaceOrOfNoPace)
{
    const std::size_t pace = FirstWrittenRecord - 2;  // DemoOf's own pace record
    const auto at = [](std::size_t byte) { return " at byte " + std::to_string(byte); };
    Bytes ofNoPace = DemoOf([](DemoWriter &) {});
    ofNoPace.at(pace + 1) = 2;
    // Version 3's settings record, two bytes shorter, then its pace record.
    Bytes version2 = Version3Of(DemoOf([](DemoWriter &) {}));
    version2[8] = 2;
    const std::size_t olderPace = pace - 2;
    Bytes version1 = version2;
    version1.erase(version1.begin() + DemoHeaderSize, version1.begin() + static_cast<std::ptrdiff_t>(olderPace));
    version1[8] = 1;
    DemoWriter unpaced(BuiltConfiguration);
    unpaced.Settings(DefaultDemoSettings());
    unpaced.Frame();
    unpaced.End({0, Ending::Quit, 1, 0});
    const std::string misplaced = "is damaged: a pace record where none belongs";

    struct Case {
        const char *what;
        Bytes bytes;
        std::string problem;
    };
    const Case cases[] = {
        {"a second pace record", DemoOf([](DemoWriter &w) { w.Pace(true); }), misplaced + at(FirstWrittenRecord)},
        {"a pace record after a frame",
         DemoOf([](DemoWriter &w) {
             w.Frame();
             w.Pace(false);
         }),
         misplaced + at(FirstWrittenRecord + 1)},
        {"a frame before the pace record", unpaced.Take(), "is damaged: a frame before its pace record" + at(pace)},
        {"a pace of 2", ofNoPace, "is damaged: a pace that is neither steady nor a step a frame" + at(pace)},
        {"a version-2 file with a pace record", version2, misplaced + at(olderPace)},
        {"a version-1 file with a pace record", version1, misplaced + at(DemoHeaderSize)},
        {"a version-2 file without", Version2Of(SmallDemo()), ""},
        {"a version-1 file without", Version1Of(SmallDemo()), ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Check(c.bytes), c.problem) << c.what;
}

TEST(DemoFile, PlaysOnlyInTheConfigurationThatRecordedIt)
{
    const Bytes current = SmallDemo(DemoConfiguration::Current);
    const Bytes release = SmallDemo(DemoConfiguration::Release10);
    EXPECT_EQ(Check(current, DemoConfiguration::Current), "");
    EXPECT_EQ(Check(release, DemoConfiguration::Release10), "");
    EXPECT_EQ(Check(current, DemoConfiguration::Release10),
              "was recorded by the current configuration and plays only there; this is the optimised "
              "configuration");
    EXPECT_EQ(Check(release, DemoConfiguration::Current),
              "was recorded by the optimised configuration and plays only there; this is the current "
              "configuration");
}

// Files whose checksums are right but that no recording makes, and that
// would hold a playback for ever or grow its memory: refused before the
// window opens.
TEST(DemoFile, RefusesClocksFramesAndWindowsNoRunMakes)
{
    ExpectRefused({
        {"a clock stepping back", [](DemoWriter &w) { w.Clock(1000); w.Clock(999); },
         "is damaged: its clock steps back from 1000 to 999 ms at byte {7}"},
        {"a clock wrapping round", [](DemoWriter &w) { w.Clock(0xFFFFFFF0u); w.Clock(5); },
         "is damaged: its clock steps back from 4294967280 to 5 ms at byte {7}"},
        {"a clock jumping more than a day", [](DemoWriter &w) { w.Clock(7); w.Clock(7 + DemoMaxClockStep + 1); },
         "is damaged: its clock jumps 86400001 ms at byte {7}, more than a day"},
        {"a frame after minimising",
         [](DemoWriter &w) {
             w.Message(0, DemoMessage(Kind::Activate, 1));
             w.Frame();
         },
         "is damaged: a frame while its window is minimised at byte {14}"},
        {"a frame after minimising twice",
         [](DemoWriter &w) {
             w.Frame();
             w.Message(1, DemoMessage(Kind::Activate, 1));
             w.Message(1, DemoMessage(Kind::Activate, 1));
             w.Frame();
         },
         "is damaged: a frame while its window is minimised at byte {29}"},
        {"a window wider than GL draws", [](DemoWriter &w) { w.Message(0, DemoMessage(Kind::Size, 16385, 768)); },
         "is damaged: a window message no window makes at byte {0}"},
        {"a window taller than GL draws", [](DemoWriter &w) { w.Message(0, DemoMessage(Kind::Size, 1024, 65535)); },
         "is damaged: a window message no window makes at byte {0}"},
    });
}

// What a real run may reach is still played: the limits themselves.
TEST(DemoFile, AcceptsTheLimitsOfARealRun)
{
    DemoWriter w(BuiltConfiguration);
    w.Settings(DefaultDemoSettings());
    w.Clock(7);
    w.Pace(true);
    w.Clock(7 + DemoMaxClockStep);  // a day minimised
    w.Message(0, DemoMessage(Kind::Size, ws::MaxWindowSide, ws::MaxWindowSide));
    w.Message(0, DemoMessage(Kind::Activate, 1));
    w.Message(0, DemoMessage(Kind::Activate, 0));
    w.Frame();
    w.End({0, Ending::Quit, 1, DemoMaxClockStep});
    EXPECT_EQ(Check(w.Take()), "");
}

TEST(DemoFile, AVersion1FilePlaysAsBeforeAndMustEndWithItsEndRecord)
{
    const Bytes one = Version1Of(SmallDemo());
    EXPECT_EQ(Check(one), "");
    DemoExtent extent;
    ASSERT_EQ(CheckDemo(one.data(), one.size(), BuiltConfiguration, extent), "");
    EXPECT_FALSE(extent.cut);
    EXPECT_EQ(extent.playable, one.size());
    // Cut, it is refused wherever it is cut; a checkpoint is no record it knows.
    ExpectEveryCut(one, 0, one.size());
    const Bytes withCheckpoint = Version1Of(CutRecording(DemoCheckpointFrames + 1));
    EXPECT_EQ(Check(withCheckpoint), "is damaged: an unknown record at byte 5678");
}

// Pads came with version 2: a version-1 file holding a pad's action was made
// by no recording.
TEST(DemoFile, AVersion1FileHoldingAPadsActionIsRefused)
{
    const std::string refusal =
        "is damaged: a window message no window makes at byte " + std::to_string(DemoHeaderSize);
    struct Case {
        const char *what;
        void (*write)(DemoWriter &w);
    };
    const Case cases[] = {
        {"a pad pressing", [](DemoWriter &w) { w.Message(0, DemoMessage(Kind::PadActionDown, Code::ActFire)); }},
        {"a pad letting go", [](DemoWriter &w) { w.Message(0, DemoMessage(Kind::PadActionUp, Code::ActForward)); }},
    };
    for (const Case &c : cases) {
        ASSERT_EQ(Check(DemoOf(c.write)), "") << c.what << " in version 2";
        EXPECT_EQ(Check(Version1Of(DemoOf(c.write))), refusal) << c.what;
    }
}

TEST(DemoFile, TheWriterPutsACheckpointBeforeEvery256thFrame)
{
    const Bytes bytes = CutRecording(2 * DemoCheckpointFrames + 1);
    std::vector<std::uint32_t> checkpoints;
    DemoCursor cursor(bytes.data(), bytes.size());
    DemoRecord record;
    std::uint32_t frames = 0;
    while (cursor.Next(record)) {
        if (record.kind == DemoRecord::Kind::Frame)
            ++frames;
        if (record.kind != DemoRecord::Kind::Checkpoint)
            continue;
        checkpoints.push_back(record.summary.frames);
        EXPECT_EQ(record.summary.frames, frames);
        EXPECT_EQ(record.checksum, Crc32(0, bytes.data(), cursor.Offset() - 4));
        ASSERT_TRUE(cursor.Next(record));
        EXPECT_EQ(record.kind, DemoRecord::Kind::Frame) << "a checkpoint comes right before a frame record";
        ++frames;
    }
    EXPECT_EQ(checkpoints, (std::vector<std::uint32_t>{DemoCheckpointFrames, 2 * DemoCheckpointFrames}));
}

// A recording killed anywhere, however much of its last write reached the
// disk, plays to its last checkpoint; cut before the first one, it holds
// nothing to play.
TEST(DemoFile, AVersion2FileCutAnywherePlaysToItsLastCheckpoint)
{
    const Bytes whole = CutRecording(2 * DemoCheckpointFrames + 10);
    std::vector<std::size_t> checkpointEnds;
    DemoCursor cursor(whole.data(), whole.size());
    DemoRecord record;
    while (cursor.Next(record))
        if (record.kind == DemoRecord::Kind::Checkpoint)
            checkpointEnds.push_back(cursor.Offset());
    ASSERT_EQ(checkpointEnds.size(), 2u);
    ExpectEveryCut(whole, 0, whole.size() + 1, checkpointEnds);
}

// Damage is found wherever a checkpoint or the end record comes after it;
// only what follows the last checkpoint counts as the cut.
TEST(DemoFile, DamageBeforeTheLastCheckpointIsStillFound)
{
    const Bytes cut = CutRecording(DemoCheckpointFrames + 40);
    DemoExtent whole;
    ASSERT_EQ(CheckDemo(cut.data(), cut.size(), BuiltConfiguration, whole), "");
    ExpectEveryChangedByte(cut, whole.playable, [&](std::size_t) { return whole.playable; });
    // Torn records between two checkpoints: the second shows it is damage.
    const Bytes two = CutRecording(2 * DemoCheckpointFrames + 1);
    DemoExtent first;
    ASSERT_EQ(CheckDemo(two.data(), FirstWrittenRecord + 5684, BuiltConfiguration, first), "");
    for (const std::size_t at : {first.playable, first.playable + 1, first.playable + 8}) {  // tags
        Bytes torn = two;
        torn[at] = 0;
        EXPECT_EQ(Check(torn).rfind("is damaged", 0), 0u) << at << ": " << Check(torn);
    }
    // Hostile records after the last checkpoint count as the cut: they are
    // never played.
    Bytes hostile = CutRecording(DemoCheckpointFrames + 1);
    DemoExtent before;
    ASSERT_EQ(CheckDemo(hostile.data(), hostile.size(), BuiltConfiguration, before), "");
    for (const std::uint8_t byte : Bytes{'C', 1, 0, 0, 0, 1, 0})  // a clock reading of 1 ms
        hostile.push_back(byte);
    DemoExtent after;
    EXPECT_EQ(CheckDemo(hostile.data(), hostile.size(), BuiltConfiguration, after), "");
    EXPECT_EQ(after.playable, before.playable);
}

TEST(DemoFile, AWholeVersion2FileIsPlayedWhole)
{
    const Bytes bytes = DemoOf([](DemoWriter &w) {
        for (std::uint32_t frame = 0; frame < 3 * DemoCheckpointFrames; ++frame)
            w.Frame();
    });
    // DemoOf's end record counts no frames.
    EXPECT_EQ(Check(bytes), "is damaged: its end record counts 0 frames, its records 768");
    DemoWriter w(BuiltConfiguration);
    w.Settings(DefaultDemoSettings());
    w.Pace(false);
    for (std::uint32_t frame = 0; frame < 3 * DemoCheckpointFrames; ++frame)
        w.Frame();
    w.End({0, Ending::Quit, 3 * DemoCheckpointFrames, 0});
    const Bytes whole = w.Take();
    DemoExtent extent;
    ASSERT_EQ(CheckDemo(whole.data(), whole.size(), BuiltConfiguration, extent), "");
    EXPECT_FALSE(extent.cut);
    EXPECT_EQ(extent.playable, whole.size());
    // A changed byte before the last checkpoint is refused. From there on it
    // is refused or counts as the cut (a checkpoint changed is none, so the
    // one before it is the last), as a lost end record would.
    const std::size_t checkpointSize = 9;
    const std::size_t firstEnd = FirstWrittenRecord + DemoCheckpointFrames + checkpointSize;
    const std::size_t lastEnd = firstEnd + DemoCheckpointFrames + checkpointSize;
    ExpectEveryChangedByte(whole, lastEnd - checkpointSize,
                           [&](std::size_t at) { return at < lastEnd ? firstEnd : lastEnd; });
}

}  // namespace

// A power cut can store later blocks of a recording before earlier ones, so
// the file holds zeros where the earlier ones were, and may hold a later
// checkpoint after them. Zeros past the last good checkpoint are the cut,
// wherever in a record they begin; a lone zero byte is still damage (above).
TEST(DemoFile, AHoleOfZerosAfterTheLastGoodCheckpointIsACut)
{
    const Bytes whole = CutRecording(2 * DemoCheckpointFrames + 40);
    DemoExtent first;
    ASSERT_EQ(CheckDemo(whole.data(), FirstWrittenRecord + 5684, BuiltConfiguration, first), "");
    ASSERT_EQ(first.cutAfterFrame, DemoCheckpointFrames);
    struct Case {
        std::size_t from;  // after the first checkpoint
        std::size_t length;
    };
    const Case cases[] = {
        {0, 4096},                       // from the checkpoint's end, past the next checkpoint
        {3, 4096},                       // inside a record
        {5, 64},                         // a short hole, the later checkpoint still after it
        {300, 16},                       // the shortest hole
        {0, whole.size() - first.playable},  // zeros to the end
    };
    for (const Case &c : cases) {
        Bytes holed = whole;
        const std::size_t end = std::min(holed.size(), first.playable + c.from + c.length);
        std::fill(holed.begin() + static_cast<std::ptrdiff_t>(first.playable + c.from),
                  holed.begin() + static_cast<std::ptrdiff_t>(end), 0);
        DemoExtent extent;
        EXPECT_EQ(CheckDemo(holed.data(), holed.size(), BuiltConfiguration, extent), "") << c.from << "+" << c.length;
        EXPECT_TRUE(extent.cut);
        EXPECT_EQ(extent.playable, first.playable) << c.from << "+" << c.length;
        EXPECT_EQ(extent.cutAfterFrame, DemoCheckpointFrames);
    }
    // A short run of zeros at the very end is a cut too: the file's length
    // was stored, its last page was not.
    Bytes tail = whole;
    std::fill(tail.end() - 5, tail.end(), 0);
    DemoExtent extent;
    EXPECT_EQ(CheckDemo(tail.data(), tail.size(), BuiltConfiguration, extent), "");
    EXPECT_TRUE(extent.cut);
    // Before the last good checkpoint, zeros are damage its checksum finds.
    Bytes early = whole;
    std::fill(early.begin() + static_cast<std::ptrdiff_t>(first.playable - 100),
              early.begin() + static_cast<std::ptrdiff_t>(first.playable - 50), 0);
    EXPECT_EQ(Check(early).rfind("is damaged", 0), 0u) << Check(early);
}

// Whatever the window system says, what the gate lets in a recording holds
// and its reader plays: one limit for each number, on both sides.
TEST(DemoFile, EveryMessageTheGateLetsInIsOneItsReaderTakes)
{
    constexpr int Huge = std::numeric_limits<int>::max();
    constexpr int Tiny = std::numeric_limits<int>::min();
    constexpr double Far = 1e300;
    const auto look = [](double turn, double tilt) {
        ws::WindowMessage message;
        message.kind = Kind::Look;
        message.turn = turn;
        message.look = tilt;
        return message;
    };
    const ws::WindowMessage live[] = {
        DemoMessage(Kind::Size, 20000, 700),  // a window resized beyond GL's largest viewport
        DemoMessage(Kind::Size, Huge, Huge),
        DemoMessage(Kind::Size, Tiny, Tiny),
        DemoMessage(Kind::MouseMove, Huge, Tiny),
        DemoMessage(Kind::MouseMove, 70000, -70000),
        look(Far, -Far),
        look(-2000.0000004, 2000.0000004),
        look(std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()),
    };
    for (const ws::WindowMessage &message : live) {
        const ws::WindowMessage gated = ClampToGate(message);
        DemoWriter w(BuiltConfiguration);
        w.Settings(DefaultDemoSettings());
        w.Message(0, gated);
        w.End({0, Ending::Quit, 0, 0});
        const Bytes bytes = w.Take();
        EXPECT_EQ(Check(bytes), "") << static_cast<int>(message.kind) << " " << message.width << " " << message.dx
                                    << " " << message.turn;
        const std::vector<DemoRecord> records = Records(bytes);
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[0].message.width, gated.width);
        EXPECT_EQ(records[0].message.dx, gated.dx);
    }
}
