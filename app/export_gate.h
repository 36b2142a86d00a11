// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/outside_gate.h"

#include <cstdint>
#include <vector>

// What a video's making hears from the outside gate: every clock reading the
// game takes and every frame start, and its one say, whether the game must
// stop now (the video cannot be finished, or has all it needs).
class ExportListener {
public:
    virtual ~ExportListener() = default;
    virtual void ClockRead(std::uint32_t reading) = 0;
    virtual void FrameStarting() = 0;
    // The clock readings of the video's frames that fall strictly between
    // pictures presented at game times `fromGameMs` and `toGameMs`: where a
    // frame of the game lasts several of the video's, it is drawn again at
    // each (at the steady pace, where pictures between steps differ).
    virtual std::vector<std::uint32_t> ReadingsBetween(std::uint32_t fromGameMs, std::uint32_t toGameMs) const = 0;
    virtual bool MustStop() = 0;
};

// The export's stand-in: the playback's answers, with `listener` told of
// what passes; once it must stop, the game is handed a Quit. A shown frame
// is asked to be drawn again for each frame of the video it lasts, by the
// demo's `framePresented` (demo/demo_timing.h). All three must outlive it.
class ExportWorld final : public OutsideWorld {
public:
    ExportWorld(OutsideWorld &playback, ExportListener &listener, const std::vector<std::uint32_t> &framePresented)
        : playback_(playback), listener_(listener), framePresented_(framePresented)
    {
    }

    std::uint32_t Clock() override;
    std::int64_t Calendar() override { return playback_.Calendar(); }
    bool PeekMessage(ws::WindowMessage &message) override;
    bool YesNo(const char *text, const char *caption, ws::MessageIcon icon) override
    {
        return playback_.YesNo(text, caption, icon);
    }
    void Ok(const char *text, const char *caption, ws::MessageIcon icon) override { playback_.Ok(text, caption, icon); }
    FrameView FrameStarts(std::uint32_t frame) override;
    std::uint32_t PadClock() override { return playback_.PadClock(); }
    bool StepsSteadily(StepPace asked, bool vsync) override { return playback_.StepsSteadily(asked, vsync); }

private:
    OutsideWorld &playback_;
    ExportListener &listener_;
    const std::vector<std::uint32_t> &framePresented_;
};
