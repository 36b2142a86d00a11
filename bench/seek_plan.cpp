// SPDX-License-Identifier: GPL-2.0-or-later
#include "bench/seek_plan.h"

#include "common/virtual_keys.h"

#include <random>

namespace {
// Builds the list of viewer presses in playing order, drawing jump lengths and watching times from
// one seeded generator. The order carries meaning: the same space key pauses before the single
// steps and goes on after them, and the forward seeks come before the backward ones. With 20 seeks
// and 30 steps back the plan holds 80 presses.
constexpr double LongJumpShare = 0.8;
constexpr int StepsForward = 5;
constexpr double Settle = 0.5;  // before the presses that are not part of a sweep
}  // namespace

std::vector<ViewerPress> SeekPlan(std::uint32_t seed, int seeks, int stepsBack)
{
    // The same seed gives the same plan with a given standard library; the distributions may
    // differ between libraries.
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> watch(0.2, 1.0);
    std::uniform_real_distribution<double> stepWatch(0.05, 0.2);
    std::bernoulli_distribution longJump(LongJumpShare);
    std::vector<ViewerPress> plan;
    plan.push_back({SeekKind::Marks, VkRightBracket, false, Settle});
    // Braced values are evaluated left to right, so the jump is drawn before the watching time;
    // swapping them would change the plan.
    for (int i = 0; i < seeks; ++i)
        plan.push_back({SeekKind::Forward, VkRight, longJump(random), watch(random)});
    plan.push_back({SeekKind::Pause, VkSpace, false, Settle});
    for (int i = 0; i < stepsBack; ++i)
        plan.push_back({SeekKind::StepBack, VkComma, false, stepWatch(random)});
    for (int i = 0; i < StepsForward; ++i)
        plan.push_back({SeekKind::StepForward, VkPeriod, false, stepWatch(random)});
    plan.push_back({SeekKind::GoOn, VkSpace, false, Settle});
    for (int i = 0; i < seeks; ++i)
        plan.push_back({SeekKind::Back, VkLeft, longJump(random), watch(random)});
    plan.push_back({SeekKind::End, VkEnd, false, Settle});
    plan.push_back({SeekKind::Home, VkHome, false, Settle});
    return plan;
}

const char *SeekKindName(SeekKind kind)
{
    switch (kind) {
    case SeekKind::Marks: return "marks";
    case SeekKind::Forward: return "forward";
    case SeekKind::Back: return "back";
    case SeekKind::Pause: return "pause";
    case SeekKind::StepBack: return "step back";
    case SeekKind::StepForward: return "step forward";
    case SeekKind::GoOn: return "go on";
    case SeekKind::End: return "End";
    case SeekKind::Home: return "Home";
    }
    // Reached only by a value outside the cases above.
    return "";
}
