// SPDX-License-Identifier: GPL-2.0-or-later
#include "demo/recorder.h"

#include "common/whole_file.h"
#include "demo/demo_writer.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

// The one recording of the process, from StartRecording to FinishRecording.
struct Recording {
    int file = -1;
    std::string path;
    bool writeFailed = false;  // told at once; nothing more is written
    std::optional<DemoWriter> writer;
    std::uint32_t frames = 0;  // frames started: the number of the next one
    OutsideCalls live;         // every value still comes from there
};
Recording ActiveRecording;

// The first failure is told at once: the player learns it while playing,
// and the game goes on without the recording.
void WriteFailed(const std::string &problem, const std::string &consequence)
{
    ActiveRecording.writeFailed = true;
    std::fprintf(stderr, "vantrel: %s: %s%s\n", ActiveRecording.path.c_str(), problem.c_str(), consequence.c_str());
}

std::string RecordingStops()
{
    return "; the recording stops at frame " + std::to_string(ActiveRecording.frames) + " and the game goes on";
}

// Straight to the system, no buffer in between: a recording cut by a crash
// or a kill holds every frame that was whole before the cut.
void WriteOut()
{
    Recording &recording = ActiveRecording;
    const std::vector<std::uint8_t> bytes = recording.writer->Take();
    if (recording.writeFailed)
        return;
    const std::string problem = WriteAll(recording.file, bytes.data(), bytes.size());
    if (!problem.empty())
        WriteFailed(problem, RecordingStops());
}

std::uint32_t RecordClock()
{
    const std::uint32_t reading = ActiveRecording.live.clock();
    ActiveRecording.writer->Clock(reading);
    return reading;
}

std::int64_t RecordCalendar()
{
    const std::int64_t seconds = ActiveRecording.live.calendar();
    ActiveRecording.writer->Seed(seconds);
    return seconds;
}

bool RecordMessage(ws::WindowMessage &message)
{
    const bool taken = ActiveRecording.live.peekMessage(message);
    if (taken)
        ActiveRecording.writer->Message(ActiveRecording.frames, message);
    return taken;
}

// The frame before this one is complete, so out it goes. At a checkpoint
// the file is stored too: after a power cut the system may have kept later
// blocks and lost earlier ones, and the zeros it leaves then lie past the
// last checkpoint, where they count as the cut (demo_format.h).
void RecordFrameStart()
{
    Recording &recording = ActiveRecording;
    recording.writer->Frame();
    const bool checkpoint = recording.frames > 0 && recording.frames % DemoCheckpointFrames == 0;
    ++recording.frames;
    WriteOut();
    if (checkpoint && !recording.writeFailed && fdatasync(recording.file) != 0)
        WriteFailed(std::string("cannot be stored: ") + std::strerror(errno), RecordingStops());
}

bool RecordAnswer(const char *text, const char *caption, ws::MessageIcon icon)
{
    const bool yes = ActiveRecording.live.yesNo(text, caption, icon);
    ActiveRecording.writer->Answer(yes);
    return yes;
}

}  // namespace

bool StartRecording(const std::string &path, const DemoSettings &settings, const OutsideCalls &live,
                    OutsideCalls &standIns, std::string &problem)
{
    Recording &recording = ActiveRecording;
    recording = Recording{};
    recording.file = CreateNewFile(path, problem);
    if (recording.file < 0)
        return false;
    recording.path = path;
    recording.live = live;
    recording.writer.emplace(BuiltConfiguration);
    recording.writer->Settings(settings);
    WriteOut();
    standIns = live;
    standIns.clock = RecordClock;
    standIns.calendar = RecordCalendar;
    standIns.peekMessage = RecordMessage;
    standIns.yesNo = RecordAnswer;
    standIns.frameStarts = RecordFrameStart;
    return true;
}

bool FinishRecording(const DemoSummary &summary)
{
    Recording &recording = ActiveRecording;
    recording.writer->End(summary);
    WriteOut();
    const std::string problem = SyncAndClose(recording.file);
    recording.file = -1;
    if (!problem.empty() && !recording.writeFailed)
        WriteFailed(problem, "");
    return !recording.writeFailed;
}
