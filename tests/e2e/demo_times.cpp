// SPDX-License-Identifier: GPL-2.0-or-later
// Tells the video tests when things happen in a demo, in game time
// (milliseconds since its first clock reading).
//   demo_times current DEMO RATE MS...  for each time MS, the output frame k
//                                        nearest it whose time k / RATE falls
//                                        inside one game frame's picture, at
//                                        least 1 ms from either end, and
//                                        that frame: "k frame"
//   demo_times gunshots DEMO SOUND_MS   the start time of every frame that
//                                        starts the gunshot: fire (the button
//                                        or F5) held while the gunshot of
//                                        SOUND_MS is not playing; the game asks
//                                        for it every held frame, and a
//                                        playing sound goes on undisturbed
//   demo_times length DEMO              the game time of the whole demo
//   demo_times frame DEMO MS...         for each time MS, the frame a seek or
//                                        a clip to MS shows first
//   demo_times started DEMO FRAME...    each frame's start time, where the
//                                        sounds it starts begin
#include "assets/file_bytes.h"
#include "common/virtual_keys.h"
#include "demo/demo_reader.h"
#include "demo/demo_timing.h"
#include "demo/viewer_controls.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

int Usage()
{
    std::fputs("usage: demo_times current DEMO RATE MS... | gunshots DEMO SOUND_MS | length DEMO | frame DEMO MS...\n"
               "       | started DEMO FRAME...\n",
               stderr);
    return 2;
}

// The output frame nearest `ms` whose time lies well inside a picture's span.
bool CurrentFrame(const DemoTiming &timing, long rate, long ms, long &outputFrame, std::size_t &gameFrame)
{
    const auto &shown = timing.framePresented;
    for (long step = 0; step < 10 * rate; ++step) {
        for (const long k : {ms * rate / 1000 + step, ms * rate / 1000 - step}) {
            const double t = double(k) * 1000.0 / double(rate);
            // The last frame holds the end text's many pictures: left out.
            for (std::size_t n = 0; n + 2 < shown.size(); ++n) {
                if (t >= shown[n] + 1.0 && t <= shown[n + 1] - 1.0) {
                    outputFrame = k;
                    gameFrame = n;
                    return true;
                }
            }
        }
    }
    return false;
}

std::vector<std::uint32_t> Gunshots(const std::vector<std::uint8_t> &bytes, const DemoTiming &timing, double soundMs)
{
    std::vector<std::uint32_t> starts;
    DemoCursor cursor(bytes.data(), bytes.size());
    DemoRecord record;
    bool button = false;
    bool key = false;
    std::size_t frame = 0;
    while (cursor.Next(record)) {
        using Kind = ws::WindowMessage::Kind;
        if (record.kind == DemoRecord::Kind::Message) {
            const ws::WindowMessage &message = record.message;
            if (message.kind == Kind::LeftButtonDown || message.kind == Kind::LeftButtonUp)
                button = message.kind == Kind::LeftButtonDown;
            if ((message.kind == Kind::KeyDown || message.kind == Kind::KeyUp) && message.key == VkF5)
                key = message.kind == Kind::KeyDown;
        } else if (record.kind == DemoRecord::Kind::Frame) {
            const bool held = (button || key) && frame < timing.frameStarted.size();
            if (held && (starts.empty() || timing.frameStarted[frame] >= starts.back() + soundMs))
                starts.push_back(timing.frameStarted[frame]);
            ++frame;
        }
    }
    return starts;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc < 3)
        return Usage();
    const auto bytes = ReadFileBytes(argv[2]);
    if (!bytes) {
        std::fprintf(stderr, "demo_times: cannot read %s\n", argv[2]);
        return 1;
    }
    const DemoTiming timing = TimingOf(bytes->data(), bytes->size());
    if (std::strcmp(argv[1], "length") == 0) {
        std::printf("%u\n", timing.gameMilliseconds);
        return 0;
    }
    if (std::strcmp(argv[1], "gunshots") == 0 && argc == 4) {
        for (const std::uint32_t start : Gunshots(*bytes, timing, std::atof(argv[3])))
            std::printf("%u\n", start);
        return 0;
    }
    if (std::strcmp(argv[1], "frame") == 0) {
        const ViewerControls frames(timing.frameStarted);
        for (int i = 3; i < argc; ++i)
            std::printf("%u\n", frames.FrameAt(static_cast<std::uint32_t>(std::atol(argv[i]))));
        return 0;
    }
    if (std::strcmp(argv[1], "started") == 0) {
        for (int i = 3; i < argc; ++i) {
            const unsigned long frame = std::strtoul(argv[i], nullptr, 10);
            if (frame >= timing.frameStarted.size()) {
                std::fprintf(stderr, "demo_times: the demo has no frame %s\n", argv[i]);
                return 1;
            }
            std::printf("%u\n", timing.frameStarted[frame]);
        }
        return 0;
    }
    if (std::strcmp(argv[1], "current") != 0 || argc < 5)
        return Usage();
    const long rate = std::atol(argv[3]);
    for (int i = 4; i < argc; ++i) {
        long outputFrame = 0;
        std::size_t gameFrame = 0;
        if (!CurrentFrame(timing, rate, std::atol(argv[i]), outputFrame, gameFrame)) {
            std::fprintf(stderr, "demo_times: no frame near %s ms\n", argv[i]);
            return 1;
        }
        std::printf("%ld %zu\n", outputFrame, gameFrame);
    }
    return 0;
}
