// SPDX-License-Identifier: GPL-2.0-or-later
// Makes hostile demos out of a real one for the end-to-end tests: the same
// records, written again (as the current version) with one thing changed; a
// source of a version without a pace record gets one of a step a frame, the
// pace it played at, after its seed.
//   demo_rewrite checkpoints IN            prints how many whole checkpoints IN holds
//   demo_rewrite pace IN                   prints IN's pace: steady, frame, or none without a record
//   demo_rewrite jump IN OUT FRAME MS      readings from frame FRAME on are MS later
//   demo_rewrite back IN OUT FRAME         frame FRAME's first reading is 1 ms before the first of all
//   demo_rewrite freeze-end IN OUT         readings after the last frame record stand still,
//                                          twenty times as many of them
//   demo_rewrite tail-step IN OUT MS       the end text's readings from its middle on are MS later
//   demo_rewrite minimise IN OUT FRAME     the window is minimised just before frame FRAME
//   demo_rewrite window IN OUT W H         every size message tells of a W x H window
//   demo_rewrite press IN OUT FRAME KEY    the key with virtual-key code KEY goes down just before
//                                          frame FRAME and up just before the next
#include "assets/file_bytes.h"
#include "demo/demo_reader.h"
#include "demo/demo_writer.h"
#include "common/run_tally.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int FrozenCopies = 20;

struct Change {
    std::string mode;
    long a = 0;
    long b = 0;
    std::size_t stepFrom = 0;  // tail-step: the reading, counted from 0 in the file, where the step is
};

int Usage()
{
    std::fputs("usage: demo_rewrite checkpoints IN | pace IN | last-held IN KEY |"
               " jump|back|freeze-end|tail-step|minimise|window|press IN OUT [A [B]]\n",
               stderr);
    return 2;
}

std::vector<DemoRecord> RecordsOf(const std::vector<std::uint8_t> &bytes)
{
    std::vector<DemoRecord> records;
    DemoCursor cursor(bytes.data(), bytes.size());
    DemoRecord record;
    while (cursor.Next(record))
        records.push_back(record);
    return records;
}

// Where a tail-step goes: past the middle of the readings after the last
// frame record (the end text's passes), the first reading at least 3 ms
// after the one before, so the text moves a row there whether or not the
// clock steps, and the game takes as many readings as it did.
std::size_t TailStepReading(const std::vector<DemoRecord> &records, std::size_t lastFrame)
{
    std::vector<std::uint32_t> readings;
    std::size_t firstAfter = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (i == lastFrame + 1)
            firstAfter = readings.size();
        if (records[i].kind == DemoRecord::Kind::Clock)
            readings.insert(readings.end(), records[i].count, records[i].clock);
    }
    for (std::size_t n = firstAfter + (readings.size() - firstAfter) / 2; n < readings.size(); ++n)
        if (readings[n] - readings[n - 1] >= 3)
            return n;
    return readings.size();
}

std::uint32_t ChangedReading(const Change &change, std::uint32_t reading, std::uint32_t frame, bool afterLastFrame,
                             const RunTally &tally, bool &firstOfFrame, std::uint32_t &frozen, std::size_t ordinal)
{
    if (change.mode == "tail-step" && ordinal >= change.stepFrom)
        return reading + static_cast<std::uint32_t>(change.a);
    if (change.mode == "jump" && frame >= static_cast<std::uint32_t>(change.a))
        return reading + static_cast<std::uint32_t>(change.b);
    if (change.mode == "back" && frame == static_cast<std::uint32_t>(change.a) && firstOfFrame) {
        firstOfFrame = false;
        return tally.firstClock - 1;
    }
    if (change.mode == "freeze-end" && afterLastFrame) {
        if (frozen == 0)
            frozen = reading;
        return frozen;
    }
    return reading;
}

std::vector<std::uint8_t> Rewrite(const std::vector<DemoRecord> &records, Change change)
{
    std::size_t lastFrame = 0;
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i].kind == DemoRecord::Kind::Frame)
            lastFrame = i;
    change.stepFrom = TailStepReading(records, lastFrame);
    DemoWriter w(BuiltConfiguration);
    // The source's settings, or the game's own for a version-1 source.
    const bool hasSettings = !records.empty() && records.front().kind == DemoRecord::Kind::Settings;
    w.Settings(hasSettings ? records.front().settings : DefaultDemoSettings());
    const bool hasPace = std::any_of(records.begin(), records.end(),
                                     [](const DemoRecord &record) { return record.kind == DemoRecord::Kind::Pace; });
    RunTally tally;
    bool firstOfFrame = true;
    std::uint32_t frozen = 0;
    std::size_t readings = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        DemoRecord record = records[i];
        switch (record.kind) {
        case DemoRecord::Kind::Settings: break;  // written above
        case DemoRecord::Kind::Seed:
            w.Seed(record.seed);
            if (!hasPace)
                w.Pace(false);
            break;
        case DemoRecord::Kind::Pace: w.Pace(record.steady); break;
        case DemoRecord::Kind::Frame:
            if (change.mode == "minimise" && tally.frames == static_cast<std::uint32_t>(change.a)) {
                ws::WindowMessage minimised;
                minimised.kind = ws::WindowMessage::Kind::Activate;
                minimised.minimised = true;
                w.Message(tally.frames, minimised);
            }
            if (change.mode == "press" && (tally.frames == static_cast<std::uint32_t>(change.a) ||
                                           tally.frames == static_cast<std::uint32_t>(change.a) + 1)) {
                ws::WindowMessage key;
                key.kind = tally.frames == static_cast<std::uint32_t>(change.a) ? ws::WindowMessage::Kind::KeyDown
                                                                                 : ws::WindowMessage::Kind::KeyUp;
                key.key = static_cast<int>(change.b);
                w.Message(tally.frames, key);
            }
            w.Frame();
            tally.Frame();
            firstOfFrame = true;
            break;
        case DemoRecord::Kind::Message:
            if (change.mode == "window" && record.message.kind == ws::WindowMessage::Kind::Size) {
                record.message.width = static_cast<int>(change.a);
                record.message.height = static_cast<int>(change.b);
            }
            w.Message(record.frame, record.message);
            break;
        case DemoRecord::Kind::Clock:
            for (std::uint16_t n = 0; n < record.count; ++n) {
                const std::uint32_t reading =
                    ChangedReading(change, record.clock, tally.frames, i > lastFrame, tally, firstOfFrame, frozen, readings++);
                // Frozen, each reading stands twenty times over: a playback
                // as fast as it can cannot use them all up before the time a
                // clock may stand still, however fast the machine.
                const int copies = change.mode == "freeze-end" && i > lastFrame ? FrozenCopies : 1;
                for (int copy = 0; copy < copies; ++copy) {
                    w.Clock(reading);
                    tally.Clock(reading);
                }
            }
            break;
        case DemoRecord::Kind::Answer: w.Answer(record.answer); break;
        case DemoRecord::Kind::End: {
            DemoSummary summary = record.summary;
            summary.gameMilliseconds = tally.GameMilliseconds();
            w.End(summary);
            break;
        }
        case DemoRecord::Kind::Checkpoint: break;  // the writer makes its own
        }
    }
    return w.Take();
}

// The number (0 = the first) of the last frame that started while the key
// with virtual-key code `key` was down, or -1.
long LastFrameHeld(const std::vector<DemoRecord> &records, int key)
{
    using Kind = ws::WindowMessage::Kind;
    long frames = 0;
    long last = -1;
    bool down = false;
    for (const DemoRecord &record : records) {
        if (record.kind == DemoRecord::Kind::Message && record.message.key == key) {
            if (record.message.kind == Kind::KeyDown)
                down = true;
            else if (record.message.kind == Kind::KeyUp)
                down = false;
        } else if (record.kind == DemoRecord::Kind::Frame) {
            if (down)
                last = frames;
            ++frames;
        }
    }
    return last;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc < 3)
        return Usage();
    const auto bytes = ReadFileBytes(argv[2]);
    if (!bytes) {
        std::fprintf(stderr, "demo_rewrite: cannot read %s\n", argv[2]);
        return 1;
    }
    const std::vector<DemoRecord> records = RecordsOf(*bytes);
    const Change change{argv[1], argc > 4 ? std::atol(argv[4]) : 0, argc > 5 ? std::atol(argv[5]) : 0};
    if (change.mode == "checkpoints") {
        int count = 0;
        for (const DemoRecord &record : records)
            count += record.kind == DemoRecord::Kind::Checkpoint ? 1 : 0;
        std::printf("%d\n", count);
        return 0;
    }
    if (change.mode == "pace") {
        const auto pace = std::find_if(records.begin(), records.end(),
                                       [](const DemoRecord &record) { return record.kind == DemoRecord::Kind::Pace; });
        std::puts(pace == records.end() ? "none" : pace->steady ? "steady" : "frame");
        return 0;
    }
    if (change.mode == "last-held" && argc == 4) {
        std::printf("%ld\n", LastFrameHeld(records, std::atoi(argv[3])));
        return 0;
    }
    if (argc < 4)
        return Usage();
    const std::vector<std::uint8_t> out = Rewrite(records, change);
    std::FILE *file = std::fopen(argv[3], "wb");
    const bool written = file != nullptr && std::fwrite(out.data(), 1, out.size(), file) == out.size();
    return file != nullptr && std::fclose(file) == 0 && written ? 0 : 1;
}
