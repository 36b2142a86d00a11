// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/outside_gate.h"
#include "demo/demo_format.h"
#include "demo/demo_writer.h"

#include <memory>
#include <string>

// Records the run it stands in the outside gate for into a demo file: each
// call passes on what the live world gives, unchanged, and writes it down in
// the order the game took it; the pads' clock passes unrecorded
// (outside_gate.h). The file is written as the run goes, each frame handed to
// the system as it ends, so a recording cut short holds every whole frame
// before the cut. Frames are numbered by the gate's tally.
class Recorder final : public OutsideWorld {
public:
    // Creates `path`, only where nothing stands yet (no file is ever written
    // over, no link followed), and writes the header and `settings` (what the
    // run applies). `live` is the world every value comes from; it must
    // outlive the recorder. None, with nothing changed, when it cannot;
    // `problem` then says why.
    static std::unique_ptr<Recorder> Start(const std::string &path, const DemoSettings &settings,
                                           OutsideWorld &live, std::string &problem);
    ~Recorder() override;
    Recorder(const Recorder &) = delete;
    Recorder &operator=(const Recorder &) = delete;

    // Writes the end record with `summary`, stores and closes the file, once
    // the recorder has left the gate. False when the file could not be
    // written whole; the first failure was told on standard error when it
    // happened, and nothing was written after it.
    bool Finish(const DemoSummary &summary);

    std::uint32_t Clock() override;
    std::int64_t Calendar() override;
    bool PeekMessage(ws::WindowMessage &message) override;
    bool YesNo(const char *text, const char *caption, ws::MessageIcon icon) override;
    // Shown live; nothing of it is written, as it hands the game nothing.
    void Ok(const char *text, const char *caption, ws::MessageIcon icon) override { live_.Ok(text, caption, icon); }
    FrameView FrameStarts(std::uint32_t frame) override;
    std::uint32_t PadClock() override;
    bool StepsSteadily(StepPace asked, bool vsync) override;

private:
    Recorder(int file, const std::string &path, OutsideWorld &live);
    void WriteFailed(const std::string &problem, const std::string &consequence);
    void WriteOut(std::uint32_t frame);

    int file_;
    std::string path_;
    OutsideWorld &live_;
    DemoWriter writer_{BuiltConfiguration};
    std::uint32_t frames_ = 0;  // started so far, as the gate hands them
    bool writeFailed_ = false;  // told at once; nothing more is written
};
