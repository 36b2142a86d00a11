// SPDX-License-Identifier: GPL-2.0-or-later
// The demo reader over any bytes: every record reads, or the reader says
// what is wrong, within the bytes and without allocating for them; a file it
// accepts reads record by record to its end record and no further, or, cut
// short, to the last checkpoint it allows, and holds the pace a playback
// hands the game: one record before the first frame in version 3, none in
// earlier versions.
#include <cstddef>
#include <cstdint>

#include "demo/demo_reader.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// The records alone, as a playback reads them, from any bytes at all.
void WalkRecords(const std::uint8_t *data, std::size_t size)
{
    DemoCursor cursor(data, size);
    DemoRecord record;
    std::size_t before = cursor.Offset();
    while (cursor.Next(record)) {
        FUZZ_REQUIRE(cursor.Offset() > before || record.kind == DemoRecord::Kind::Frame);
        FUZZ_REQUIRE(cursor.Offset() <= size);
        FUZZ_REQUIRE(record.kind != DemoRecord::Kind::Clock || record.count > 0);
        before = cursor.Offset();
    }
    FUZZ_REQUIRE(cursor.Offset() <= size);
    FUZZ_REQUIRE(!cursor.Problem().empty() || cursor.Offset() == size || size < DemoHeaderSize);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    WalkRecords(data, size);
    for (DemoConfiguration configuration : {DemoConfiguration::Current, DemoConfiguration::Release10}) {
        DemoExtent extent;
        if (!CheckDemo(data, size, configuration, extent).empty())
            continue;
        FUZZ_REQUIRE(extent.playable <= size);
        FUZZ_REQUIRE(extent.cut || extent.playable == size);
        DemoCursor cursor(data, extent.playable);
        DemoRecord record;
        DemoRecord last;
        int paces = 0;
        bool framed = false;
        while (cursor.Next(record)) {
            if (record.kind == DemoRecord::Kind::Pace) {
                FUZZ_REQUIRE(cursor.Version() >= 3 && paces == 0 && !framed);
                ++paces;
            }
            if (record.kind == DemoRecord::Kind::Frame) {
                FUZZ_REQUIRE(cursor.Version() < 3 || paces == 1);
                framed = true;
            }
            last = record;
        }
        FUZZ_REQUIRE(cursor.Problem().empty());
        FUZZ_REQUIRE(last.kind == (extent.cut ? DemoRecord::Kind::Checkpoint : DemoRecord::Kind::End));
        FUZZ_REQUIRE(cursor.Offset() == extent.playable);
    }
    return 0;
}
