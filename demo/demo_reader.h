// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "demo/demo_format.h"

#include <string>

// Reads a demo's records in order from bytes it does not own (they must
// outlive it), starting after the header. Each call reads one record of
// fixed size; nothing is allocated.
class DemoCursor {
public:
    DemoCursor(const std::uint8_t *bytes, std::size_t size);

    // The next record. False at the end of the bytes, or at a record that is
    // cut short or malformed; Problem() then tells which.
    bool Next(DemoRecord &record);
    // What stopped Next early; empty when it stopped at the end of the bytes.
    const std::string &Problem() const { return problem_; }
    // Bytes from the start of the file to the next record.
    std::size_t Offset() const { return at_; }
    // The header's version (0 when the bytes hold no header).
    std::uint32_t Version() const { return version_; }

private:
    bool Fail(const std::string &problem);
    bool ReadSettings(std::size_t start, DemoSettings &settings);
    bool Have(std::size_t count) const { return size_ - at_ >= count; }
    std::uint8_t U8();
    std::uint16_t U16();
    std::uint32_t U32();
    std::uint64_t U64();
    double F64();

    const std::uint8_t *bytes_;
    std::size_t size_;
    std::size_t at_ = DemoHeaderSize;
    std::uint32_t version_ = 0;
    std::string problem_;
};

// How much of a file CheckDemo accepted a playback may read.
struct DemoExtent {
    std::size_t playable = 0;     // bytes from the start: all, or to the end of the last checkpoint
    bool cut = false;             // a file of version 2 or later without its end record
    std::uint32_t cutAfterFrame = 0;  // when cut: the frames before its last checkpoint
};

// Checks a whole demo file before anything of it is played: the header, every
// record, that a file of version 2 or later starts with its settings record
// and no other file has one, that a version-3 file holds one pace record
// before its first frame and no other file holds any, that messages come in
// frame order, the clock and window rules of demo_format.h, that the end
// record is last and agrees with the records, and the checksums. Returns an
// empty string when a game of `configuration` can play the part of it
// `extent` is set to; otherwise what is wrong, worded to follow the file's
// name ("is cut short: ..."). A file of version 2 or later cut after a
// checkpoint is accepted with extent->cut set; a fault after its last
// checkpoint counts as the cut, unless a later checkpoint follows it, which
// makes it damage.
std::string CheckDemo(const std::uint8_t *bytes, std::size_t size, DemoConfiguration configuration,
                      DemoExtent &extent);

// The controls a demo CheckDemo accepted was recorded under: its settings
// record, or the game's own for a version-1 file.
DemoSettings RecordedSettings(const std::uint8_t *bytes, std::size_t size);
