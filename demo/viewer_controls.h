// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "demo/demo_marks.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the viewer of a playback asks for with the keys, which never reach
// the game: pause, speed, jumps in time and steps of one recorded frame.
// Plain logic over the demo's frame start times; the playback carries the
// wishes out.
//   Space          pause / go on
//   Right / Left   5 s forward / back; with Shift, 30 s
//   Home / End     the start / the last 5 s
//   Up / Down      (or + / -) twice / half the speed, from 1/8 to 16
//   . / ,          while paused, one recorded frame forward / back
//   ] / [          the next / the previous point scored
//   PageDown / Up  the next / the previous song change
// and a press or a drag on the time bar's line (SeekTo).
// A jump or a step that reaches the last frame lands there paused, before
// the end text, which Space then plays. While the end text plays it counts
// as the frame after the last (EndText): the keys go back from it, and a
// target past the last frame (Space or a speed key there) asks for none.
class ViewerControls {
public:
    // `frameStarted`: each frame's start in game milliseconds (at least one).
    // `marks`, which must outlive the controls, are where the jumps to what
    // happened go; without them those keys are not the viewer's.
    explicit ViewerControls(std::vector<std::uint32_t> frameStarted, const DemoMarks *marks = nullptr);

    // A key going down (a virtual key code) while `shift` is held and frame
    // `shown` is on the screen. False for a key that is not the viewer's.
    bool Press(int key, bool shift, std::uint32_t shown);

    bool Paused() const { return paused_; }
    // Playback speed: 2 to the power of SpeedStep(), from -3 to 4.
    int SpeedStep() const { return speedStep_; }
    double Speed() const;
    // The frame to go to, asked for since the last call: a paused picture
    // is shown again to bring its time bar up to date.
    std::optional<std::uint32_t> TakeTarget();
    // Whether something was asked for: a target, or a look ahead.
    bool HasTarget() const { return target_.has_value() || lookAhead_.has_value(); }
    // While paused, frame `shown` is shown again (to picture it), unless
    // another frame is asked for already; playing, nothing changes.
    void ShowAgain(std::uint32_t shown)
    {
        if (paused_ && !target_)
            target_ = shown;
    }
    // The frame at `share` of the bar's line (0 to 1 of `wholeMilliseconds`)
    // becomes the target, as a jump does.
    void SeekTo(double share, std::uint32_t wholeMilliseconds);

    // A jump forward to a mark that is not known yet: the playback runs on
    // unseen through the rest of the demo, so every mark it can learn is
    // known, then tells MarksKnown, which makes the jump (to nowhere when
    // there is no such mark, as for one known). Jumps forward never look
    // ahead after that.
    bool LooksAhead() const { return lookAhead_.has_value(); }
    void MarksKnown();

    // The last frame that starts at or before `milliseconds` of game time.
    std::uint32_t FrameAt(std::uint32_t milliseconds) const;
    std::uint32_t LastFrame() const { return static_cast<std::uint32_t>(frameStarted_.size() - 1); }
    std::uint32_t EndText() const { return LastFrame() + 1; }
    std::uint32_t StartOf(std::uint32_t frame) const { return frameStarted_[frame]; }
    // The time bar's text for frame `frame`, times to the nearest
    // hundredth: "0:12.34 / 0:49.86  frame 123  speed 1/2  paused"; a
    // `reached` speed well short of the one asked follows it, as in
    // "speed 16 (reached 11)".
    std::string Bar(std::uint32_t frame, std::uint32_t wholeMilliseconds,
                    std::optional<double> reached = std::nullopt) const;

private:
    struct LookAhead {
        MarkKind kind;
        std::uint32_t from;
    };

    std::uint32_t Jump(std::uint32_t from, std::int64_t milliseconds) const;
    void JumpToMark(MarkKind kind, bool forward, std::uint32_t shown);
    void GoTo(std::uint32_t frame);

    std::vector<std::uint32_t> frameStarted_;
    bool paused_ = false;
    int speedStep_ = 0;
    std::optional<std::uint32_t> target_;
    const DemoMarks *marks_;
    std::optional<LookAhead> lookAhead_;
    bool marksKnown_ = false;
};

constexpr int SlowestSpeedStep = -3;
constexpr int FastestSpeedStep = 4;
