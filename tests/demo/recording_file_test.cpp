// SPDX-License-Identifier: GPL-2.0-or-later
// The recording's file: never written over, told at once when it cannot be
// written, and whole up to any cut.
#include "common/outside_gate.h"
#include "common/write_signals.h"
#include "demo/demo_reader.h"
#include "demo/recorder.h"
#include "tests/assets/test_files.h"
#include "tests/support/child_process.h"
#include "tests/world/bmp_reader.h"

#include <sys/resource.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The platform the recorder passes on: a clock that runs 7 ms a reading,
// and a key waiting at every fourth poll (the others find the queue empty
// and so run a frame).
class Live final : public OutsideWorld {
public:
    std::uint32_t Clock() override { return now_ += 7; }
    std::int64_t Calendar() override { return 1765650000; }
    bool PeekMessage(ws::WindowMessage &message) override
    {
        if (++polls_ % 4 != 0)
            return false;
        message = ws::WindowMessage{ws::WindowMessage::Kind::KeyDown};
        message.key = 'W';
        return true;
    }
    bool YesNo(const char *, const char *, ws::MessageIcon) override { return true; }
    void Ok(const char *, const char *, ws::MessageIcon) override {}
    FrameView FrameStarts(std::uint32_t) override { return {}; }
    std::uint32_t PadClock() override { return now_; }
    bool StepsSteadily(StepPace, bool) override { return false; }

private:
    std::uint32_t now_ = 0;
    unsigned polls_ = 0;
};

// The game's side of one frame: messages until the queue is empty, the frame
// start, and two clock readings in it.
void RunFrame()
{
    ws::WindowMessage message;
    while (ws::PeekWindowMessage(message)) {
    }
    FrameStarts();
    SystemMilliseconds();
    SystemMilliseconds();
}

class RecordingFile : public ::testing::Test {
protected:
    void SetUp() override { runPath = runFolder.Path() + "/run.demo"; }

    // Puts the recorder in the gate, as the entry point does.
    bool StartRecording(const std::string &path, std::string &problem)
    {
        recorder = Recorder::Start(path, DefaultDemoSettings(), live, problem);
        if (recorder)
            opening.emplace(*recorder);
        return recorder != nullptr;
    }
    bool FinishRecording(const DemoSummary &summary)
    {
        opening.reset();
        return recorder->Finish(summary);
    }

    TempDir runFolder;
    std::string runPath;
    Live live;
    std::unique_ptr<Recorder> recorder;
    std::optional<GateOpening> opening;
};

// Whatever stands at the name stays as it is, and the run is not recorded.
TEST_F(RecordingFile, WhateverStandsAtTheNameIsLeftAndTheRecordingRefused)
{
    struct Case {
        const char *what;
        void (*put)(const std::string &path, const std::string &kept);
    };
    const Case cases[] = {
        {"the player's earlier recording", [](const std::string &path, const std::string &kept) {
             fs::copy_file(kept, path);
         }},
        {"a link to the player's file", [](const std::string &path, const std::string &kept) {
             fs::create_symlink(kept, path);
         }},
        {"a link to nowhere", [](const std::string &path, const std::string &) {
             fs::create_symlink(path + ".target", path);
         }},
    };
    const std::vector<std::uint8_t> keep = {'k', 'e', 'e', 'p'};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TempDir folder;
        const std::string kept = folder.Write("kept.demo", keep);
        const std::string path = folder.Path() + "/run.demo";
        c.put(path, kept);
        std::string problem;
        EXPECT_FALSE(StartRecording(path, problem));
        EXPECT_EQ(problem, "already exists and is left as it is");
        EXPECT_EQ(recorder, nullptr);  // nothing to stand in the gate
        EXPECT_EQ(ReadWholeFile(kept), keep);
        EXPECT_FALSE(fs::exists(path + ".target"));
    }
}

// A write that fails (here at the file size limit; a full disk is alike) is
// told on standard error in the frame it happens, once; the game goes on to
// its end, which reports the recording as not whole.
TEST_F(RecordingFile, AWriteFailureIsToldAtOnceAndOnceAndTheGameGoesOn)
{
    constexpr rlim_t Limit = 900;  // past the header and settings
    constexpr int Frames = 100;
    const ChildEnd end = RunInChild([&] {
        IgnoreWriteSignals();
        const rlimit limit{Limit, Limit};
        std::string problem;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0 || !StartRecording(runPath, problem))
            return 99;
        for (int frame = 0; frame < Frames; ++frame) {
            RunFrame();
            std::fprintf(stderr, "after frame %u\n", GateTally().frames);
        }
        const bool whole = FinishRecording({0, Ending::Quit, GateTally().frames, 0});
        std::fprintf(stderr, "finished %s\n", whole ? "whole" : "not whole");
        return 0;
    });
    ASSERT_TRUE(end.exited) << "ended by signal " << end.signal;
    ASSERT_EQ(end.code, 0) << end.errors;

    std::istringstream lines(end.errors);
    std::vector<std::string> told;
    for (std::string line; std::getline(lines, line);)
        told.push_back(line);
    ASSERT_EQ(told.size(), Frames + 2u) << end.errors;  // one line of the recorder's own
    std::size_t at = 0;
    while (at < told.size() && told[at].rfind("vantrel: ", 0) != 0)
        ++at;
    ASSERT_LT(at, told.size());
    const std::string frame = std::to_string(at + 1);
    EXPECT_EQ(told[at], "vantrel: " + runPath + ": cannot be written: File too large; the recording stops at frame " +
                            frame + " and the game goes on");
    EXPECT_EQ(told.at(at + 1), "after frame " + frame);  // in the frame that failed
    EXPECT_EQ(told[told.size() - 2], "after frame " + std::to_string(Frames));
    EXPECT_EQ(told.back(), "finished not whole");
    EXPECT_EQ(fs::file_size(runPath), Limit);
}

// A recording killed in the middle holds every frame that ended before the
// kill, each record whole: every frame's bytes went to the system as the
// frame ended.
TEST_F(RecordingFile, AKilledRecordingHoldsEveryWholeFrame)
{
    for (const std::uint32_t frames : {1u, 37u, 3000u}) {
        SCOPED_TRACE(frames);
        fs::remove(runPath);
        const ChildEnd end = RunInChild([&] {
            std::string problem;
            if (!StartRecording(runPath, problem))
                return 99;
            for (std::uint32_t frame = 0; frame < frames; ++frame)
                RunFrame();
            std::raise(SIGKILL);
            return 98;
        });
        ASSERT_EQ(end.signal, SIGKILL) << end.errors;

        const std::vector<std::uint8_t> bytes = ReadWholeFile(runPath);
        ASSERT_GE(bytes.size(), DemoHeaderSize);
        DemoCursor cursor(bytes.data(), bytes.size());
        DemoRecord record;
        std::uint32_t frameRecords = 0;
        DemoRecord::Kind last = DemoRecord::Kind::End;
        while (cursor.Next(record)) {
            frameRecords += record.kind == DemoRecord::Kind::Frame ? 1 : 0;
            last = record.kind;
        }
        EXPECT_EQ(cursor.Problem(), "");  // no record cut in two
        EXPECT_EQ(cursor.Offset(), bytes.size());
        EXPECT_EQ(frameRecords, frames);
        EXPECT_EQ(last, DemoRecord::Kind::Frame);  // the frame's readings are in before it
    }
}

}  // namespace
