// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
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
// A jump or a step that reaches the last frame lands there paused, before
// the end text, which Space then plays. While the end text plays it counts
// as the frame after the last (EndText): the keys go back from it, and a
// target past the last frame (Space or a speed key there) asks for none.
class ViewerControls {
public:
    // `frameStarted`: each frame's start in game milliseconds (at least one).
    explicit ViewerControls(std::vector<std::uint32_t> frameStarted);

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
    bool HasTarget() const { return target_.has_value(); }

    // The last frame that starts at or before `milliseconds` of game time.
    std::uint32_t FrameAt(std::uint32_t milliseconds) const;
    std::uint32_t LastFrame() const { return static_cast<std::uint32_t>(frameStarted_.size() - 1); }
    std::uint32_t EndText() const { return LastFrame() + 1; }
    std::uint32_t StartOf(std::uint32_t frame) const { return frameStarted_[frame]; }
    // The time bar's line for frame `frame`: "0:12.3 / 0:49.8  speed 1/2  paused";
    // a `reached` speed well short of the one asked follows it, as in
    // "speed 16 (reached 11)".
    std::string Bar(std::uint32_t frame, std::uint32_t wholeMilliseconds,
                    std::optional<double> reached = std::nullopt) const;

private:
    std::uint32_t Jump(std::uint32_t from, std::int64_t milliseconds) const;
    void GoTo(std::uint32_t frame);

    std::vector<std::uint32_t> frameStarted_;
    bool paused_ = false;
    int speedStep_ = 0;
    std::optional<std::uint32_t> target_;
};

constexpr int SlowestSpeedStep = -3;
constexpr int FastestSpeedStep = 4;
