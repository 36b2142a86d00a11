// SPDX-License-Identifier: GPL-2.0-or-later
#include "demo/demo_reader.h"

#include "demo/crc32.h"
#include "common/run_tally.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Walks a demo held in memory and decides how much of it may be played. CheckDemo checks the
// header, then pulls records from a DemoCursor, which knows each record's size and what its fields
// may hold. CheckSealed compares checksums and CheckRecord applies the rules that depend on
// earlier records, both keeping their state in one RecordRules. Problems travel as strings, empty
// meaning none. When the walk stops early, HoleFollows and CheckpointFollows help tell a cut file,
// playable to its last checkpoint, from a damaged one.
std::uint32_t ReadU32(const std::uint8_t *at)
{
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

// Every number but Release10's is named the current one, so CheckHeader refuses unknown numbers
// before calling this.
const char *ConfigurationName(std::uint32_t configuration)
{
    return configuration == static_cast<std::uint32_t>(DemoConfiguration::Release10) ? "the optimised configuration"
                                                                                      : "the current configuration";
}

std::string CheckHeader(const std::uint8_t *bytes, std::size_t size, DemoConfiguration configuration)
{
    if (size < sizeof DemoMagic || !std::equal(std::begin(DemoMagic), std::end(DemoMagic), bytes))
        return "is not a demo file (no demo magic number at its start)";
    if (size < DemoHeaderSize)
        return "is cut short inside its header";
    const std::uint32_t version = ReadU32(bytes + 8);
    if (version < 1 || version > DemoVersion)
        return "is a demo of version " + std::to_string(version) + "; this game plays versions 1 to " +
               std::to_string(DemoVersion) + " only";
    const std::uint32_t recorded = ReadU32(bytes + 12);
    if (recorded > static_cast<std::uint32_t>(DemoConfiguration::Release10))
        return "is damaged: unknown configuration " + std::to_string(recorded);
    if (recorded != static_cast<std::uint32_t>(configuration))
        return std::string("was recorded by ") + ConfigurationName(recorded) + " and plays only there; this is " +
               ConfigurationName(static_cast<std::uint32_t>(configuration));
    return {};
}

// Compares what can be recounted from the records. The score and the ending come from the game's
// logic, which does not run here.
std::string CheckEnd(const DemoRecord &end, const RunTally &tally)
{
    if (end.summary.frames != tally.frames)
        return "is damaged: its end record counts " + std::to_string(end.summary.frames) + " frames, its records " +
               std::to_string(tally.frames);
    if (end.summary.gameMilliseconds != tally.GameMilliseconds())
        return "is damaged: its end record's game time disagrees with its clock readings";
    return {};
}

// What the records before the one at hand have set.
struct RecordRules {
    std::uint32_t version = 0;
    std::uint32_t checksum = 0;  // CRC-32 of the bytes before `summed`
    std::size_t summed = 0;
    RunTally tally;
    bool minimised = false;     // the last activation message told of a minimised window
    bool first = true;          // the record at hand comes right after the header
    bool paceRecorded = false;  // a pace record came
};

std::string CheckClock(std::uint32_t reading, const RunTally &tally, const std::string &at)
{
    // The first reading has none before it to be compared with.
    if (!tally.clocked)
        return {};
    if (reading < tally.lastClock)
        return "is damaged: its clock steps back from " + std::to_string(tally.lastClock) + " to " +
               std::to_string(reading) + " ms" + at;
    // The reading is not below lastClock here, so the unsigned difference cannot wrap. A step of
    // exactly 86,400,000 ms still passes.
    if (reading - tally.lastClock > DemoMaxClockStep)
        return "is damaged: its clock jumps " + std::to_string(reading - tally.lastClock) + " ms" + at +
               ", more than a day";
    return {};
}

// A checkpoint or end record ending at `end`: its checksum, over every byte
// before its checksum field.
std::string CheckSealed(const DemoRecord &record, const std::uint8_t *bytes, std::size_t end, RecordRules &rules)
{
    // A checkpoint is 9 bytes, a tag and two u32, so `end` - 9 is where its tag stands.
    if (record.kind == DemoRecord::Kind::Checkpoint && rules.version < 2)
        return "is damaged: an unknown record at byte " + std::to_string(end - 9);
    if (record.kind != DemoRecord::Kind::Checkpoint && record.kind != DemoRecord::Kind::End)
        return {};
    // Both kinds end with their 4-byte checksum, so the sum stops at `end` - 4 and carries on from
    // the last stop. After a checkpoint ending at byte 900 the sum has reached 896, and the next
    // one starts there, taking in the stored checksum itself. No byte is summed twice, however
    // many checkpoints there are.
    rules.checksum = Crc32(rules.checksum, bytes + rules.summed, end - 4 - rules.summed);
    rules.summed = end - 4;
    if (record.checksum != rules.checksum)
        return "is damaged: its checksum does not match its contents";
    return {};
}

// `start` is the record's first byte.
std::string CheckRecord(const DemoRecord &record, std::size_t start, RecordRules &rules)
{
    const std::string at = " at byte " + std::to_string(start);
    const bool first = rules.first;
    rules.first = false;
    const bool settings = record.kind == DemoRecord::Kind::Settings;
    if (rules.version >= 2 && first && !settings)
        return "is damaged: it does not start with its settings record";
    if (settings && (rules.version < 2 || !first))
        return "is damaged: a settings record where none belongs";
    RunTally &tally = rules.tally;
    switch (record.kind) {
    case DemoRecord::Kind::Pace:
        // The game asks once, before its first frame; older versions never wrote it down.
        if (rules.version < 3 || rules.paceRecorded)
            return "is damaged: a pace record where none belongs" + at;
        rules.paceRecorded = true;
        break;
    case DemoRecord::Kind::Frame:
        // No frame runs while the window is minimised, so none can be paced.
        if (rules.minimised)
            return "is damaged: a frame while its window is minimised" + at;
        // A frame's steps follow the pace, so a playback cannot run one without it.
        if (rules.version >= 3 && !rules.paceRecorded)
            return "is damaged: a frame before its pace record" + at;
        tally.Frame();
        break;
    case DemoRecord::Kind::Message:
        if (record.frame != tally.frames)
            return "is damaged: a window message of frame " + std::to_string(record.frame) +
                   " among the records of frame " + std::to_string(tally.frames);
        if (record.message.kind == ws::WindowMessage::Kind::Activate)
            rules.minimised = record.message.minimised;
        break;
    case DemoRecord::Kind::Clock: {
        std::string problem = CheckClock(record.clock, tally, at);
        if (!problem.empty())
            return problem;
        tally.Clock(record.clock);
        break;
    }
    case DemoRecord::Kind::Checkpoint:
        if (record.summary.frames != tally.frames)
            return "is damaged: a checkpoint counts " + std::to_string(record.summary.frames) + " frames, its records " +
                   std::to_string(tally.frames);
        break;
    case DemoRecord::Kind::End:
        return CheckEnd(record, tally);
    default:
        break;
    }
    return {};
}

// Whether a checkpoint of more frames than `frames` starts at or after
// `from`, told by its shape alone (the checksums before it cover the fault
// too): then what stopped the reading at `from` is damage, not a cut.
bool CheckpointFollows(const std::uint8_t *bytes, std::size_t size, std::size_t from, std::uint32_t frames)
{
    constexpr std::size_t Shape = 10;  // its tag, frames and checksum, and the frame record after it
    // Every offset is tried, because record boundaries are unknown after a fault. The size is
    // compared with Shape first, as the subtraction would wrap for a shorter file.
    for (std::size_t at = from; size >= Shape && at <= size - Shape; ++at) {
        const std::uint32_t counted = ReadU32(bytes + at + 1);
        // With 512 frames at the last checkpoint, a 'K' followed by 768, any checksum and an 'F'
        // counts. One that says 512 is not later, and 700 is no multiple of 256.
        if (bytes[at] == static_cast<std::uint8_t>(DemoRecord::Kind::Checkpoint) && counted > frames &&
            counted % DemoCheckpointFrames == 0 && bytes[at + 9] == static_cast<std::uint8_t>(DemoRecord::Kind::Frame))
            return true;
    }
    return false;
}

// Whether a hole of zeros, as a power cut leaves where the system had not
// stored a block yet, begins between `from` (the end of the last checkpoint)
// and the record that stopped the reading at `fault`. No record holds
// HoleBytes zeros in a row; a shorter run counts only when it reaches the end
// of the file, whose last page may not have been stored. Whatever follows a
// hole cannot be trusted, a later checkpoint included, so it is the cut.
bool HoleFollows(const std::uint8_t *bytes, std::size_t size, std::size_t from, std::size_t fault)
{
    constexpr std::size_t HoleBytes = 16;
    constexpr std::size_t LongestRecord = 18;  // the end record; a hole may begin inside the one that failed
    // With a fault at byte 1000 in a longer file, a hole may begin no later than byte 1018.
    const std::size_t last = std::min(size, fault + LongestRecord);
    std::size_t run = 0;
    for (std::size_t at = from; at < size; ++at) {
        if (bytes[at] != 0) {
            run = 0;
            // The run is broken and the range where a hole may begin is over.
            if (at >= last)
                return false;
            continue;
        }
        if (run == 0 && at > last)
            return false;
        // A run that began in time is counted on past `last`, as only its beginning is limited.
        if (++run >= HoleBytes)
            return true;
    }
    // The file ended before the run reached HoleBytes. Any zeros at its very end count; with none,
    // or with no bytes after `from`, there is no hole.
    return run > 0;
}

}  // namespace

DemoCursor::DemoCursor(const std::uint8_t *bytes, std::size_t size) : bytes_(bytes), size_(size)
{
    // Fewer bytes than a header hold no version to read.
    if (size_ >= DemoHeaderSize)
        version_ = ReadU32(bytes_ + 8);
    // Keeps the offset within a buffer that is too short.
    at_ = std::min(at_, size_);
}

bool DemoCursor::Next(DemoRecord &record)
{
    if (!Have(1))
        return false;
    const std::size_t start = at_;
    const std::uint8_t tag = U8();
    record = DemoRecord{};
    record.kind = static_cast<DemoRecord::Kind>(tag);
    std::size_t payload = 0;
    switch (record.kind) {
    case DemoRecord::Kind::Settings: payload = 4; break;  // the length; the rest below
    case DemoRecord::Kind::Seed: payload = 8; break;
    case DemoRecord::Kind::Frame: payload = 0; break;
    case DemoRecord::Kind::Message: payload = 13; break;
    case DemoRecord::Kind::Clock: payload = 6; break;
    case DemoRecord::Kind::Answer: payload = 1; break;
    case DemoRecord::Kind::Pace: payload = 1; break;
    case DemoRecord::Kind::Checkpoint: payload = 8; break;
    case DemoRecord::Kind::End: payload = 17; break;
    default: return Fail("is damaged: an unknown record at byte " + std::to_string(start));
    }
    if (!Have(payload))
        return Fail("is cut short inside a record at byte " + std::to_string(start));

    switch (record.kind) {
    case DemoRecord::Kind::Settings:
        return ReadSettings(start, record.settings);
    case DemoRecord::Kind::Seed:
        record.seed = static_cast<std::int64_t>(U64());
        break;
    case DemoRecord::Kind::Message: {
        record.frame = U32();
        MessageFields fields;
        fields.code = U8();
        fields.a = static_cast<std::int32_t>(U32());
        fields.b = static_cast<std::int32_t>(U32());
        const bool made = MessageOf(fields, record.message);
        // Pads came with version 2; asked only once the message is read.
        const bool padAction = record.message.kind == ws::WindowMessage::Kind::PadActionDown ||
                               record.message.kind == ws::WindowMessage::Kind::PadActionUp;
        if (!made || (padAction && version_ < 2))
            return Fail("is damaged: a window message no window makes at byte " + std::to_string(start));
        break;
    }
    case DemoRecord::Kind::Clock:
        record.clock = U32();
        record.count = U16();
        if (record.count == 0)
            return Fail("is damaged: a clock record of no readings at byte " + std::to_string(start));
        break;
    case DemoRecord::Kind::Answer: {
        const std::uint8_t answer = U8();
        if (answer > 1)
            return Fail("is damaged: a box answer that is neither yes nor no at byte " + std::to_string(start));
        record.answer = answer == 1;
        break;
    }
    case DemoRecord::Kind::Pace: {
        const std::uint8_t steady = U8();
        if (steady > 1)
            return Fail("is damaged: a pace that is neither steady nor a step a frame at byte " +
                        std::to_string(start));
        record.steady = steady == 1;
        break;
    }
    case DemoRecord::Kind::Checkpoint:
        record.summary.frames = U32();
        record.checksum = U32();
        break;
    case DemoRecord::Kind::End: {
        record.summary.score = static_cast<std::int32_t>(U32());
        const std::uint8_t ending = U8();
        if (ending > static_cast<std::uint8_t>(Ending::Won))
            return Fail("is damaged: an unknown ending at byte " + std::to_string(start));
        record.summary.ending = static_cast<Ending>(ending);
        record.summary.frames = U32();
        record.summary.gameMilliseconds = U32();
        record.checksum = U32();
        break;
    }
    default:
        break;
    }
    return true;
}

bool DemoCursor::ReadSettings(std::size_t start, DemoSettings &settings)
{
    const std::uint32_t length = U32();
    if (!Have(length))
        return Fail("is cut short inside a record at byte " + std::to_string(start));
    const std::size_t end = at_ + length;
    const auto damaged = [&] { return Fail("is damaged: a settings record that no game writes at byte " +
                                           std::to_string(start)); };
    if (length != DemoSettingsPayloadSize(version_))
        return damaged();
    bool good = U16() == settings.keyMap.size();
    for (std::size_t key = 0; key < settings.keyMap.size(); ++key) {
        settings.keyMap[key] = U16();
        good = good && (settings.keyMap[key] == static_cast<ActionCode>(key) || PadCanHold(settings.keyMap[key]));
    }
    settings.pixelsPerDegree = F64();
    const std::uint8_t invert = U8();
    settings.deadZone = F64();
    settings.turnSpeed = F64();
    good = good && U8() == ws::PadControlCount;
    for (ActionCode &code : settings.padActions) {
        code = U16();
        good = good && (code == NoAction || PadCanHold(code));
    }
    settings.musicVolume = U8();
    settings.effectsVolume = U8();
    const std::uint8_t windowed = U8();
    const std::uint8_t captions = version_ >= 4 ? U8() : 0;
    if (version_ >= 4)
        settings.gameSpeed = U8();
    settings.invertLook = invert == 1;
    settings.windowed = windowed == 1;
    settings.captions = captions == 1;
    // Ranges are the settings file's to judge (the caller does); here only
    // what no number of the kind can be.
    good = good && at_ == end && invert <= 1 && windowed <= 1 && captions <= 1 && settings.musicVolume <= 100 &&
           settings.effectsVolume <= 100 && std::isfinite(settings.pixelsPerDegree) &&
           std::isfinite(settings.deadZone) && std::isfinite(settings.turnSpeed);
    return good ? true : damaged();
}

// Returns false so that a caller can record the problem and leave in one statement.
bool DemoCursor::Fail(const std::string &problem)
{
    problem_ = problem;
    return false;
}

// Does not look at the size: the caller must have asked Have for the bytes first.
std::uint8_t DemoCursor::U8()
{
    return bytes_[at_++];
}

std::uint16_t DemoCursor::U16()
{
    // Read in a statement of its own, because the operands of | have no fixed order of evaluation.
    // Bytes 34 12 give 0x1234.
    const std::uint16_t low = U8();
    return static_cast<std::uint16_t>(low | U8() << 8);
}

std::uint32_t DemoCursor::U32()
{
    const std::uint32_t low = U16();
    // Widened before the shift, as a u16 would become a signed int whose top bit the shift could
    // reach.
    return low | static_cast<std::uint32_t>(U16()) << 16;
}

std::uint64_t DemoCursor::U64()
{
    const std::uint64_t low = U32();
    return low | static_cast<std::uint64_t>(U32()) << 32;
}

double DemoCursor::F64()
{
    const std::uint64_t bits = U64();
    double value;
    // Copies the bit pattern; a conversion would turn the integer's value into a double instead.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// An empty return means the demo may be played as far as `extent` says. On a refusal `extent` is
// left as it was.
std::string CheckDemo(const std::uint8_t *bytes, std::size_t size, DemoConfiguration configuration,
                      DemoExtent &extent)
{
    if (size > DemoMaxFileSize)
        return "is too large for a demo (" + std::to_string(size) + " bytes)";
    std::string problem = CheckHeader(bytes, size, configuration);
    if (!problem.empty())
        return problem;

    RecordRules rules;
    rules.version = ReadU32(bytes + 8);
    // Its `cut` is set with the first checkpoint that passes, and so also tells whether there was
    // one.
    DemoExtent last;  // as far as the last checkpoint
    DemoCursor cursor(bytes, size);
    DemoRecord record;
    // Where the record at hand begins; after an early stop, where the reading failed.
    std::size_t start = cursor.Offset();
    while (problem.empty() && cursor.Next(record)) {
        // Checksums come first, so altered bytes under a checkpoint or end record are reported as
        // such before its counts are compared.
        problem = CheckSealed(record, bytes, cursor.Offset(), rules);
        if (problem.empty())
            problem = CheckRecord(record, start, rules);
        // A cut leaves no whole end record: a wrong one is damage.
        if (!problem.empty() && record.kind == DemoRecord::Kind::End)
            return problem;
        if (!problem.empty())
            break;
        if (record.kind == DemoRecord::Kind::End) {
            if (cursor.Offset() != size)
                return "is damaged: bytes follow its end record";
            // A matching end record as the last thing in the file makes all of it playable.
            extent = DemoExtent{size, false, 0};
            return {};
        }
        // Reached only when both checks passed, so everything up to this offset is covered by a
        // matching checksum.
        if (record.kind == DemoRecord::Kind::Checkpoint)
            last = DemoExtent{cursor.Offset(), true, rules.tally.frames};
        start = cursor.Offset();
    }
    // A broken rule has already set the problem. Otherwise the cursor refused a record, or the
    // bytes simply ran out between two records.
    if (problem.empty())
        problem = cursor.Problem().empty() ? "is cut short: it ends before its end record" : cursor.Problem();
    // Without a checkpoint there is nothing to fall back on. With one at frame 256, a fault
    // followed by the shape of a checkpoint at 512 is damage, unless a hole comes first; with no
    // such shape, the file was cut and plays to frame 256.
    if (last.cut && (HoleFollows(bytes, size, last.playable, start) ||
                     !CheckpointFollows(bytes, size, start, last.cutAfterFrame))) {
        extent = last;
        return {};
    }
    return problem;
}

// Looks at the first record alone, which in a version-1 file is never an accepted settings record.
// A damaged one would also end in the defaults, so CheckDemo must have accepted the bytes first.
DemoSettings RecordedSettings(const std::uint8_t *bytes, std::size_t size)
{
    DemoCursor cursor(bytes, size);
    DemoRecord record;
    if (cursor.Next(record) && record.kind == DemoRecord::Kind::Settings)
        return record.settings;
    return DefaultDemoSettings();
}
