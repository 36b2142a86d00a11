#include "demo/recorder.h"

#include "demo/demo_writer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

// The one recording of the process, from StartRecording to FinishRecording.
struct Recording {
    std::FILE *file = nullptr;
    bool writeFailed = false;
    std::optional<DemoWriter> writer;
    std::uint32_t frames = 0;  // frames started: the number of the next one
    OutsideCalls live;         // every value still comes from there
};
Recording ActiveRecording;

void WriteOut()
{
    Recording &recording = ActiveRecording;
    const std::vector<std::uint8_t> bytes = recording.writer->Take();
    if (std::fwrite(bytes.data(), 1, bytes.size(), recording.file) != bytes.size())
        recording.writeFailed = true;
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

// The frame before this one is complete, so out it goes.
void RecordFrameStart()
{
    ActiveRecording.writer->Frame();
    ++ActiveRecording.frames;
    WriteOut();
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
    recording.file = std::fopen(path.c_str(), "wb");
    if (recording.file == nullptr) {
        problem = std::string("cannot be created: ") + std::strerror(errno);
        return false;
    }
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
    const bool flushed = std::fflush(recording.file) == 0;
    const bool closed = std::fclose(recording.file) == 0;
    recording.file = nullptr;
    return !recording.writeFailed && flushed && closed;
}
