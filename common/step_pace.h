// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstdint>
#include <string>

// How the game's steps follow the clock. `Frame` takes one step for every
// frame shown, as the game was made for a 60 Hz display; `Steady` takes
// SteadyStepsPerSecond steps for every second of game time, whatever the
// display shows; `Auto` is `Frame` where that is already 60 steps a second
// and `Steady` elsewhere (see StepsSteadily).
enum class StepPace { Frame, Steady, Auto };

// The pace `name` names ("frame", "steady", "auto"); false for any other.
bool StepPaceNamed(const std::string &name, StepPace &pace);

constexpr int SteadyStepsPerSecond = 60;
// Frames longer than this many steps (a window being dragged, a box shown)
// take only this many, so the game does not race to catch up afterwards.
constexpr int MostStepsPerFrame = 30;

// Whether `pace` steps steadily on a display that refreshes at `refreshHz`
// (0: it reports no rate) with buffer swaps held to it or not (`vsync`).
// Auto keeps one step a frame with vsync on at 59-61 Hz or no reported rate.
bool StepsSteadily(StepPace pace, bool vsync, int refreshHz);

// Where a frame drawn at the steady pace lies: `fraction` of the way from
// the step before the last to the last (StepSchedule::Fraction; past 1 for a
// picture drawn again later, StepSchedule::FractionAt), at the reading of
// the gate's clock the frame took (`reading`; the game turns it into its own
// time, which a slowed game runs behind).
struct StepMoment {
    double fraction = 0;
    std::uint32_t reading = 0;
};

// Counts steady steps from a clock's readings, the game's own (slowed by
// its speed) in a run. Plain data; a run makes one when its game starts and
// hands it each frame's reading.
class StepSchedule {
public:
    // The first reading: no step is due yet.
    explicit StepSchedule(std::uint32_t startMs) : lastMs_(startMs) {}
    // The steps a frame read at `nowMs` (a millisecond clock, wrapping at
    // 2^32) takes: those whose time has come since the last reading, at most
    // MostStepsPerFrame.
    int StepsAt(std::uint32_t nowMs);
    // How far the frame lies between the last step taken and the next, from
    // 0 (at the last step) up to but not including 1.
    double Fraction() const;
    // The same at a later reading `nowMs` without taking its steps: how far
    // a picture drawn then lies past the last step, in steps. Past 1 when
    // more steps have fallen due than were taken (a video drawing a frame
    // of a demo recorded at a low rate again): the picture goes on as the
    // last step went. At most MostStepsPerFrame.
    double FractionAt(std::uint32_t nowMs) const;

private:
    std::uint32_t lastMs_;
    // Time owed to the next step, in 1/SteadyStepsPerSecond milliseconds, so
    // the sum is exact: 1000 of them make one step.
    std::uint64_t owed_ = 0;
};
