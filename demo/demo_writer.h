// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "demo/demo_format.h"

#include <vector>

// Makes a demo's bytes record by record while a run goes on; the recorder
// hands them to the file as they come. Readings of one clock value in a row
// share one record, which stays open until another value or another record
// comes (or 65535 readings are in it).
class DemoWriter {
public:
    // Starts with the header.
    explicit DemoWriter(DemoConfiguration configuration);

    // The settings record; the first after the header.
    void Settings(const DemoSettings &settings);
    void Seed(std::int64_t seconds);
    // A frame record; before every DemoCheckpointFrames-th one, a checkpoint.
    void Frame();
    void Message(std::uint32_t frame, const ws::WindowMessage &message);
    void Clock(std::uint32_t reading);
    void Answer(bool yes);
    // The pace record: whether the game takes steady steps (true) or one a
    // frame; once, before the first frame.
    void Pace(bool steady);
    // The last record, with the checksum of everything before it.
    void End(const DemoSummary &summary);

    // The bytes made since the last call, without a clock record still open.
    std::vector<std::uint8_t> Take();

private:
    void Tag(DemoRecord::Kind kind);
    void U8(std::uint8_t value);
    void U16(std::uint16_t value);
    void U32(std::uint32_t value);
    void U64(std::uint64_t value);
    void F64(double value);
    void CloseClock();
    std::uint32_t Checksum() const;  // of every byte made so far

    std::vector<std::uint8_t> bytes_;
    std::uint32_t takenChecksum_ = 0;  // CRC-32 of every byte Take has handed out
    std::uint32_t clockValue_ = 0;
    std::uint16_t clockCount_ = 0;     // 0: no clock record open
    std::uint32_t frames_ = 0;
};
