// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/step_pace.h"

#include <algorithm>

namespace {
// Chooses between one step a frame and steady steps, and counts the steady ones from millisecond
// readings. StepsAt adds the elapsed time to owed_, takes out the whole steps and carries the rest
// to the next call. Fraction and FractionAt only read that rest.
constexpr std::uint64_t UnitsPerStep = 1000;  // a step is 1000/60 ms: 1000 units of 1/60 ms
}  // namespace

bool StepPaceNamed(const std::string &name, StepPace &pace)
{
    constexpr struct {
        const char *name;
        StepPace pace;
    } Names[] = {{"frame", StepPace::Frame}, {"steady", StepPace::Steady}, {"auto", StepPace::Auto}};
    for (const auto &entry : Names)
        if (name == entry.name) {
            pace = entry.pace;
            return true;
        }
    return false;
}

bool StepsSteadily(StepPace pace, bool vsync, int refreshHz)
{
    if (pace != StepPace::Auto)
        return pace == StepPace::Steady;
    const bool sixtyHertzOrUnknown = refreshHz == 0 || (refreshHz >= 59 && refreshHz <= 61);
    return !(vsync && sixtyHertzOrUnknown);
}

int StepSchedule::StepsAt(std::uint32_t nowMs)
{
    const std::uint32_t elapsed = nowMs - lastMs_;  // unsigned: a wrapped clock still counts on
    lastMs_ = nowMs;
    owed_ += std::uint64_t{elapsed} * SteadyStepsPerSecond;
    // After 17 ms from nothing owed, 1020 units make one step and leave 20.
    const std::uint64_t due = owed_ / UnitsPerStep;
    if (due >= MostStepsPerFrame) {
        // At the cap the partial step is dropped with the backlog, so Fraction then gives 0.
        owed_ = 0;
        return MostStepsPerFrame;
    }
    owed_ -= due * UnitsPerStep;
    return static_cast<int>(due);
}

double StepSchedule::Fraction() const
{
    return static_cast<double>(owed_) / UnitsPerStep;
}

double StepSchedule::FractionAt(std::uint32_t nowMs) const
{
    // The subtraction is done in 32 bits before widening, so it survives a clock wrap.
    const std::uint64_t owed = owed_ + std::uint64_t{nowMs - lastMs_} * SteadyStepsPerSecond;
    return std::min(double{MostStepsPerFrame}, static_cast<double>(owed) / UnitsPerStep);
}
