// SPDX-License-Identifier: GPL-2.0-or-later
#include "bench/seek_plan.h"

#include "demo/viewer_controls.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
constexpr std::uint32_t FrameMs = 16;
constexpr std::uint32_t DemoMs = 600000;

std::vector<std::uint32_t> TenMinutes()
{
    std::vector<std::uint32_t> starts;
    for (std::uint32_t ms = 0; ms <= DemoMs; ms += FrameMs)
        starts.push_back(ms);
    return starts;
}
}  // namespace

// The plan played on controls of a ten-minute demo, with its time of
// watching as play: the seeks go the way their kind says and cover the demo
// both ways, and the sweep forward stops short of the last frame, where the
// run would end before the rest of the plan.
TEST(SeekPlanTest, SweepsCoverTheDemoBothWaysWithoutReachingItsEnd)
{
    ViewerControls controls(TenMinutes());
    std::uint32_t shown = 0;
    std::uint32_t furthest = 0;
    std::uint32_t backLowest = controls.LastFrame();
    int forward = 0;
    int back = 0;
    for (const ViewerPress &press : SeekPlan(1, 20, 60)) {
        if (!controls.Paused())
            shown = controls.FrameAt(controls.StartOf(shown) + static_cast<std::uint32_t>(press.afterSeconds * 1000));
        if (press.kind == SeekKind::Marks)
            continue;  // controls with no marks: not theirs; the playback goes on from the next frame
        ASSERT_TRUE(controls.Press(press.key, press.shift, shown)) << SeekKindName(press.kind);
        const auto target = controls.TakeTarget();
        ASSERT_EQ(target.has_value(), press.kind != SeekKind::GoOn) << SeekKindName(press.kind);
        if (!target)
            continue;
        if (press.kind == SeekKind::Forward || press.kind == SeekKind::StepForward) {
            EXPECT_GT(*target, shown) << SeekKindName(press.kind);
            forward += press.kind == SeekKind::Forward;
        }
        if (press.kind == SeekKind::Back || press.kind == SeekKind::StepBack) {
            EXPECT_LT(*target, shown) << SeekKindName(press.kind);
            back += press.kind == SeekKind::Back;
        }
        if (press.kind == SeekKind::Forward)
            furthest = std::max(furthest, *target);
        if (press.kind == SeekKind::Back)
            backLowest = std::min(backLowest, *target);
        shown = *target;
    }
    EXPECT_EQ(forward, 20);
    EXPECT_EQ(back, 20);
    EXPECT_GT(furthest, controls.FrameAt(DemoMs * 3 / 4));
    EXPECT_LT(furthest, controls.FrameAt(DemoMs - 5000));
    EXPECT_LT(backLowest, controls.FrameAt(DemoMs / 10));
    EXPECT_EQ(shown, 0u);  // Home last
}
