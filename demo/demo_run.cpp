/*
 * Runs the game with a demo attached, either recording to a file or playing one back.
 * RunGameWithDemo picks the branch; both start their layer, run the whole game through RunGame,
 * and only then build a summary, because it is read from the game's globals and the run's tally.
 * That one summary closes the layer and is then printed. For playback, the file and the requested
 * resolution are checked first, so a refusal returns before the game starts. Complaints go to
 * standard error, results to standard output.
 */
#include "demo/demo_run.h"

#include "assets/file_bytes.h"
#include "common/game_flags.h"
#include "demo/demo_reader.h"
#include "demo/demo_summary.h"
#include "demo/frame_rates.h"
#include "demo/playback.h"
#include "demo/recorder.h"
#include "display/display_modes.h"
#include "display/window_system.h"
#include "shell/game_flow.h"
#include "shell/game_objects.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

constexpr int Refused = 2;
constexpr int Failed = 1;

// Reads the globals as the run left them, so it belongs after RunGame. Without a player the score
// is 0. A won game counts as won even if the game-over flag is set too, and with neither flag the
// run was quit.
DemoSummary SummaryOf(const RunTally &tally)
{
    DemoSummary summary;
    summary.score = Game.player ? Game.player->Score() : 0;
    summary.ending = Flags.GameWon ? Ending::Won : Flags.GameOver ? Ending::Lost : Ending::Quit;
    summary.frames = tally.frames;
    summary.gameMilliseconds = tally.GameMilliseconds();
    return summary;
}

void Complain(const std::string &path, const std::string &problem)
{
    std::fprintf(stderr, "vantrel: %s: %s\n", path.c_str(), problem.c_str());
}

void PrintLine(const std::string &line)
{
    std::printf("%s\n", line.c_str());
    // A piped standard output is buffered, so without the flush the line could appear after later
    // complaints on standard error.
    std::fflush(stdout);
}

// The file's bytes a playback may read (to the cut of a cut one), or none.
std::optional<std::vector<std::uint8_t>> ReadDemo(const std::string &path, DemoExtent &extent, std::string &problem)
{
    // Read once, a byte past the limit: a file that grows between a size
    // check and the read cannot slip through.
    errno = 0;
    auto bytes = ReadRegularFileBytes(path.c_str(), DemoMaxFileSize + 1);
    if (!bytes) {
        // Opened but refused: a folder, a FIFO or a device.
        problem = std::string("cannot be read: ") + (errno != 0 ? std::strerror(errno) : "not a regular file");
        return std::nullopt;
    }
    // A file of exactly DemoMaxFileSize bytes passes; only the extra byte asked for above reveals
    // a larger one.
    if (bytes->size() > DemoMaxFileSize) {
        problem = "is too large for a demo (more than " + std::to_string(DemoMaxFileSize) + " bytes)";
        return std::nullopt;
    }
    problem = CheckDemo(bytes->data(), bytes->size(), BuiltConfiguration, &extent);
    if (!problem.empty())
        return std::nullopt;
    // For a cut file this drops what follows the last checkpoint, so the playback runs out of
    // bytes exactly there.
    bytes->resize(extent.playable);
    return bytes;
}

// Takes numbers wherever strtoul finds one and steps over one character where it finds none.
// "3,40" gives 3, stops at the comma, skips it and gives 40. An unset variable gives an empty set,
// and repeated numbers collapse.
std::set<std::uint32_t> ScreenshotFrames()
{
    std::set<std::uint32_t> frames;
    const char *list = std::getenv(ScreenshotFramesVariable);
    while (list != nullptr && *list != '\0') {
        char *end = nullptr;
        const unsigned long frame = std::strtoul(list, &end, 10);
        if (end == list) {
            ++list;  // a separator
            continue;
        }
        frames.insert(static_cast<std::uint32_t>(frame));
        list = end;
    }
    return frames;
}

// The row VANTREL_DEMO_RESOLUTION names: none when it is not set, false
// when it names no row.
bool ResolutionRow(std::optional<int> &row)
{
    const char *wanted = std::getenv(ResolutionVariable);
    if (wanted == nullptr)
        return true;
    // The text must match exactly, as in "800x600". If two rows have the same size, the later one
    // is taken.
    for (int i = 0; i < ResolutionCount; ++i) {
        const Resolution size = ResolutionTable[i];
        if (std::to_string(size.width) + "x" + std::to_string(size.height) == wanted)
            row = i;
    }
    return row.has_value();
}

int Record(const std::string &path, const LaunchOptions &options)
{
    std::string problem;
    if (!StartRecording(path, problem)) {
        Complain(path, problem);
        return Refused;
    }
    const int code = RunGame(options);
    const DemoSummary summary = SummaryOf(RecordedTally());
    const bool written = FinishRecording(summary);
    PrintLine(SummaryLine(summary));
    // A recording that failed to write replaces the game's own exit code, even after a normal run.
    return written ? code : Failed;  // the recorder told what went wrong when it did
}

int Play(const std::string &path, Pace pace, const LaunchOptions &options)
{
    std::string problem;
    DemoExtent extent;
    const auto bytes = ReadDemo(path, extent, problem);
    if (!bytes) {
        Complain(path, problem);
        return Refused;
    }
    std::optional<int> row;
    if (!ResolutionRow(row)) {
        Complain(ResolutionVariable, std::string(std::getenv(ResolutionVariable)) + " is no row of the resolution table");
        return Refused;
    }
    PlaybackOptions playback;
    playback.pace = pace;
    playback.screenshotFrames = ScreenshotFrames();
    if (row) {
        // Set before RunGame so that the window opens at this row; the flag makes the playback
        // replace recorded sizes with it.
        DisplayMode.ResolutionIndex = *row;
        playback.sizeFromDisplayMode = true;
    }
    // As fast as the machine allows means not held to the display's refresh.
    ws::SetVerticalSync(pace == Pace::RealTime);
    StartPlayback(*bytes, playback);
    const int code = RunGame(options);
    const DemoSummary summary = SummaryOf(PlayedTally());
    const PlaybackResult result = FinishPlayback(summary);
    PrintLine(SummaryLine(summary));
    if (pace == Pace::AsFastAsItCan)
        PrintLine(TimedemoLine(RatesOf(result.frameSeconds)));
    // Going out of step outranks the game's exit code, whereas a cut demo that played to its cut
    // is only reported and keeps that code.
    if (!result.outOfStep.empty()) {
        Complain(path, result.outOfStep);
        return Failed;
    }
    if (result.cut)
        Complain(path, "is cut short after " + std::to_string(extent.cutAfterFrame) +
                           " frames, where its recording stopped; it played to there");
    return code;
}

}  // namespace

int RunGameWithDemo(DemoMode mode, const std::string &path, const LaunchOptions &options)
{
    switch (mode) {
    case DemoMode::Record: return Record(path, options);
    case DemoMode::Play: return Play(path, Pace::RealTime, options);
    case DemoMode::Time: return Play(path, Pace::AsFastAsItCan, options);
    }
    return Failed;
}
