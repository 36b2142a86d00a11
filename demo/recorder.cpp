#include "demo/recorder.h"

#include "common/game_flags.h"
#include "common/whole_file.h"
#include "demo/demo_writer.h"
#include "demo/gates.h"

#include <cstdio>
#include <optional>

namespace {

struct Recording {
    int file = -1;
    std::string path;
    bool writeFailed = false;  // told at once; nothing more is written
    std::optional<DemoWriter> writer;
    RunTally tally;
    GateCalls held;  // what the gates held before; every value still comes from there
};
Recording R;

// The first failure is told at once: the player learns it while playing,
// and the game goes on without the recording.
void WriteFailed(const std::string &problem, const std::string &consequence)
{
    R.writeFailed = true;
    std::fprintf(stderr, "vantrel: %s: %s%s\n", R.path.c_str(), problem.c_str(), consequence.c_str());
}

// Straight to the system, no buffer in between: a recording cut by a crash
// or a kill holds every frame that was whole before the cut.
void WriteOut()
{
    const std::vector<std::uint8_t> bytes = R.writer->Take();
    if (R.writeFailed)
        return;
    const std::string problem = WriteAll(R.file, bytes.data(), bytes.size());
    if (!problem.empty())
        WriteFailed(problem, "; the recording stops at frame " + std::to_string(R.tally.frames) +
                                 " and the game goes on");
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
    R.file = CreateNewFile(path, problem);
    if (R.file < 0)
        return false;
    R.path = path;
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
    const std::string problem = SyncAndClose(R.file);
    R.file = -1;
    if (!problem.empty() && !R.writeFailed)
        WriteFailed(problem, "");
    return !R.writeFailed;
}
