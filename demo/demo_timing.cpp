// SPDX-License-Identifier: GPL-2.0-or-later
#include "demo/demo_timing.h"

#include "common/run_tally.h"
#include "demo/demo_reader.h"

// Replays a demo's records once through a DemoCursor, feeding clock readings to a RunTally and
// noting the time it has reached at each frame record.
DemoTiming TimingOf(const std::uint8_t *bytes, std::size_t size)
{
    DemoTiming timing;
    RunTally tally;
    DemoCursor cursor(bytes, size);
    DemoRecord record;
    while (cursor.Next(record)) {
        if (record.kind == DemoRecord::Kind::Clock) {
            tally.Clock(record.clock);
        } else if (record.kind == DemoRecord::Kind::Frame) {
            // A frame's start closes the one before, so the two lists end equally long: readings
            // 0, frame, 10, frame, 25 give starts 0, 10 and presentations 10, 25.
            if (!timing.frameStarted.empty())
                timing.framePresented.push_back(tally.GameMilliseconds());
            timing.frameStarted.push_back(tally.GameMilliseconds());
        } else if (record.kind == DemoRecord::Kind::End) {
            timing.endScore = record.summary.score;
        }
    }
    if (!timing.frameStarted.empty())
        timing.framePresented.push_back(tally.GameMilliseconds());
    timing.gameMilliseconds = tally.GameMilliseconds();
    return timing;
}
