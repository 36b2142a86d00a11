// SPDX-License-Identifier: GPL-2.0-or-later
#include "demo/demo_writer.h"

#include "demo/crc32.h"

#include <cstring>
#include <limits>

// Turns a run's events into the demo's byte stream, gathered in bytes_ until Take hands them out.
// Every record but the clock's starts with Tag, which first writes out the clock record still
// open, so records stay in the order of the events. A running CRC carries over what Take removed,
// so checksums cover the whole stream however often it is emptied.
DemoWriter::DemoWriter(DemoConfiguration configuration)
{
    bytes_.assign(std::begin(DemoMagic), std::end(DemoMagic));
    U32(DemoVersion);
    U32(static_cast<std::uint32_t>(configuration));
}

void DemoWriter::Settings(const DemoSettings &settings)
{
    Tag(DemoRecord::Kind::Settings);
    const std::size_t lengthAt = bytes_.size();
    U32(0);  // the length, filled in below
    U16(static_cast<std::uint16_t>(settings.keyMap.size()));
    for (const ActionCode code : settings.keyMap)
        U16(static_cast<std::uint16_t>(code));
    F64(settings.pixelsPerDegree);
    U8(settings.invertLook ? 1 : 0);
    F64(settings.deadZone);
    F64(settings.turnSpeed);
    U8(static_cast<std::uint8_t>(settings.padActions.size()));
    for (const ActionCode code : settings.padActions)
        U16(static_cast<std::uint16_t>(code));
    U8(settings.musicVolume);
    U8(settings.effectsVolume);
    U8(settings.windowed ? 1 : 0);
    U8(settings.captions ? 1 : 0);
    U8(settings.gameSpeed);
    // The length leaves out its own four bytes: 10 key codes and 4 pad codes make 2 + 20 + 25 + 1
    // + 8 + 5 = 61, stored low byte first as 61, 0, 0, 0.
    const auto length = static_cast<std::uint32_t>(bytes_.size() - lengthAt - 4);
    for (int i = 0; i < 4; ++i)
        bytes_[lengthAt + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(length >> (8 * i));
}

void DemoWriter::Seed(std::int64_t seconds)
{
    Tag(DemoRecord::Kind::Seed);
    U64(static_cast<std::uint64_t>(seconds));
}

void DemoWriter::Frame()
{
    // frames_ still counts only the frames before this one, so the checkpoint names the frames
    // complete ahead of it and none comes before the first.
    if (frames_ > 0 && frames_ % DemoCheckpointFrames == 0) {
        Tag(DemoRecord::Kind::Checkpoint);
        U32(frames_);
        // Taken before its own bytes are appended, so it covers the checkpoint's tag and frame
        // count but not itself.
        U32(Checksum());
    }
    Tag(DemoRecord::Kind::Frame);
    ++frames_;
}

void DemoWriter::Message(std::uint32_t frame, const ws::WindowMessage &message)
{
    const MessageFields fields = FieldsOf(message);
    Tag(DemoRecord::Kind::Message);
    U32(frame);
    U8(fields.code);
    U32(static_cast<std::uint32_t>(fields.a));
    U32(static_cast<std::uint32_t>(fields.b));
}

void DemoWriter::Clock(std::uint32_t reading)
{
    // The count is 16 bits wide and must not wrap to 0, which means no open record: 65536 equal
    // readings become records of 65535 and 1.
    if (clockCount_ > 0 && reading == clockValue_ && clockCount_ < std::numeric_limits<std::uint16_t>::max()) {
        ++clockCount_;
        return;
    }
    CloseClock();
    clockValue_ = reading;
    clockCount_ = 1;
}

void DemoWriter::Answer(bool yes)
{
    Tag(DemoRecord::Kind::Answer);
    U8(yes ? 1 : 0);
}

void DemoWriter::Pace(bool steady)
{
    Tag(DemoRecord::Kind::Pace);
    U8(steady ? 1 : 0);
}

void DemoWriter::End(const DemoSummary &summary)
{
    Tag(DemoRecord::Kind::End);
    U32(static_cast<std::uint32_t>(summary.score));
    U8(static_cast<std::uint8_t>(summary.ending));
    U32(summary.frames);
    U32(summary.gameMilliseconds);
    U32(Checksum());
}

std::uint32_t DemoWriter::Checksum() const
{
    return Crc32(takenChecksum_, bytes_.data(), bytes_.size());
}

std::vector<std::uint8_t> DemoWriter::Take()
{
    std::vector<std::uint8_t> taken;
    taken.swap(bytes_);
    takenChecksum_ = Crc32(takenChecksum_, taken.data(), taken.size());
    return taken;
}

void DemoWriter::Tag(DemoRecord::Kind kind)
{
    CloseClock();
    U8(static_cast<std::uint8_t>(kind));
}

void DemoWriter::CloseClock()
{
    if (clockCount_ == 0)
        return;
    // Written with U8, not Tag: Tag calls back here, and with clockCount_ not yet 0 that would
    // never end.
    U8(static_cast<std::uint8_t>(DemoRecord::Kind::Clock));
    U32(clockValue_);
    U16(clockCount_);
    clockCount_ = 0;
}

void DemoWriter::U8(std::uint8_t value)
{
    bytes_.push_back(value);
}

void DemoWriter::U16(std::uint16_t value)
{
    U8(static_cast<std::uint8_t>(value));
    U8(static_cast<std::uint8_t>(value >> 8));
}

void DemoWriter::U32(std::uint32_t value)
{
    U16(static_cast<std::uint16_t>(value));
    U16(static_cast<std::uint16_t>(value >> 16));
}

void DemoWriter::U64(std::uint64_t value)
{
    // Low half first, as in U32 and U16, so the bytes are the same whatever the machine's own byte
    // order.
    U32(static_cast<std::uint32_t>(value));
    U32(static_cast<std::uint32_t>(value >> 32));
}

void DemoWriter::F64(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    U64(bits);
}
