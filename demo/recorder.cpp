#include "demo/recorder.h"

#include "common/game_flags.h"
#include "demo/demo_writer.h"
#include "demo/gates.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

struct Recording {
    std::FILE *file = nullptr;
    bool writeFailed = false;
    std::optional<DemoWriter> writer;
    RunTally tally;
    GateCalls held;  // what the gates held before; every value still comes from there
};
Recording R;

void WriteOut()
{
    const std::vector<std::uint8_t> bytes = R.writer->Take();
    if (std::fwrite(bytes.data(), 1, bytes.size(), R.file) != bytes.size())
        R.writeFailed = true;
}

std::uint32_t RecordClock()
{
    const std::uint32_t reading = R.held.clock();
    R.writer->Clock(reading);
    R.tally.Clock(reading);
    return reading;
}

std::int64_t RecordCalendar()
{
    const std::int64_t seconds = R.held.calendar();
    R.writer->Seed(seconds);
    return seconds;
}

bool RecordMessage(ws::WindowMessage &message)
{
    const bool taken = R.held.window.peekMessage(message);
    if (taken) {
        R.writer->Message(R.tally.frames, message);
    } else if (Flags.Active) {
        // The frame loop runs a frame whenever it finds the queue empty with
        // the window shown; the frame before it is complete, so out it goes.
        R.writer->Frame();
        R.tally.Frame();
        WriteOut();
    }
    return taken;
}

bool RecordAnswer(const char *text, const char *caption, ws::MessageIcon icon)
{
    const bool yes = R.held.window.yesNo(text, caption, icon);
    R.writer->Answer(yes);
    return yes;
}

}  // namespace

bool StartRecording(const std::string &path, std::string &problem)
{
    R = Recording{};
    R.file = std::fopen(path.c_str(), "wb");
    if (R.file == nullptr) {
        problem = std::string("cannot be created: ") + std::strerror(errno);
        return false;
    }
    R.writer.emplace(BuiltConfiguration);
    WriteOut();
    R.held = ExchangeGates({RecordClock, RecordCalendar, {RecordMessage, RecordAnswer}});
    return true;
}

const RunTally &RecordedTally()
{
    return R.tally;
}

bool FinishRecording(const DemoSummary &summary)
{
    ExchangeGates(R.held);
    R.writer->End(summary);
    WriteOut();
    const bool flushed = std::fflush(R.file) == 0;
    const bool closed = std::fclose(R.file) == 0;
    R.file = nullptr;
    return !R.writeFailed && flushed && closed;
}
