// SPDX-License-Identifier: GPL-2.0-or-later
#include "demo/recorder.h"

#include "common/printable_text.h"
#include "common/whole_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

std::unique_ptr<Recorder> Recorder::Start(const std::string &path, const DemoSettings &settings, OutsideWorld &live,
                                          std::string &problem)
{
    const int file = CreateNewFile(path, problem);
    if (file < 0)
        return nullptr;
    std::unique_ptr<Recorder> recorder(new Recorder(file, path, live));
    recorder->writer_.Settings(settings);
    recorder->WriteOut(0);
    return recorder;
}

Recorder::Recorder(int file, const std::string &path, OutsideWorld &live) : file_(file), path_(path), live_(live) {}

Recorder::~Recorder()
{
    if (file_ >= 0)
        close(file_);  // not finished: the file keeps what was written
}

// The first failure is told at once: the player learns it while playing,
// and the game goes on without the recording.
void Recorder::WriteFailed(const std::string &problem, const std::string &consequence)
{
    writeFailed_ = true;
    std::fprintf(stderr, "vantrel: %s: %s%s\n", PrintableText(path_).c_str(), PrintableText(problem).c_str(),
                 consequence.c_str());
}

namespace {

std::string RecordingStops(std::uint32_t frame)
{
    return "; the recording stops at frame " + std::to_string(frame) + " and the game goes on";
}

}  // namespace

// Straight to the system, no buffer in between: a recording cut by a crash
// or a kill holds every frame that was whole before the cut.
void Recorder::WriteOut(std::uint32_t frame)
{
    const std::vector<std::uint8_t> bytes = writer_.Take();
    if (writeFailed_)
        return;
    const std::string problem = WriteAll(file_, bytes.data(), bytes.size());
    if (!problem.empty())
        WriteFailed(problem, RecordingStops(frame));
}

std::uint32_t Recorder::Clock()
{
    const std::uint32_t reading = live_.Clock();
    writer_.Clock(reading);
    return reading;
}

std::int64_t Recorder::Calendar()
{
    const std::int64_t seconds = live_.Calendar();
    writer_.Seed(seconds);
    return seconds;
}

bool Recorder::PeekMessage(ws::WindowMessage &message)
{
    const bool taken = live_.PeekMessage(message);
    if (taken)
        writer_.Message(frames_, message);
    return taken;
}

// The frame before this one is complete, so out it goes. At a checkpoint
// the file is stored too: after a power cut the system may have kept later
// blocks and lost earlier ones, and the zeros it leaves then lie past the
// last checkpoint, where they count as the cut (demo_format.h).
FrameView Recorder::FrameStarts(std::uint32_t frame)
{
    const FrameView view = live_.FrameStarts(frame);
    frames_ = frame + 1;
    writer_.Frame();
    const bool checkpoint = frame > 0 && frame % DemoCheckpointFrames == 0;
    WriteOut(frame + 1);
    if (checkpoint && !writeFailed_ && fdatasync(file_) != 0)
        WriteFailed(std::string("cannot be stored: ") + std::strerror(errno), RecordingStops(frame + 1));
    return view;
}

bool Recorder::YesNo(const char *text, const char *caption, ws::MessageIcon icon)
{
    const bool yes = live_.YesNo(text, caption, icon);
    writer_.Answer(yes);
    return yes;
}

// Only the answer: a playback takes it whatever pace it is asked for, on
// whatever display.
bool Recorder::StepsSteadily(StepPace asked, bool vsync)
{
    const bool steady = live_.StepsSteadily(asked, vsync);
    writer_.Pace(steady);
    return steady;
}

std::uint32_t Recorder::PadClock()
{
    return live_.PadClock();
}

bool Recorder::Finish(const DemoSummary &summary)
{
    writer_.End(summary);
    WriteOut(frames_);
    const std::string problem = SyncAndClose(file_);
    file_ = -1;
    if (!problem.empty() && !writeFailed_)
        WriteFailed(problem, "");
    return !writeFailed_;
}
