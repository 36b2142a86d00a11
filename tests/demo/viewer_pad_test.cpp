// SPDX-License-Identifier: GPL-2.0-or-later
#include "demo/viewer_pad.h"

#include "common/pad_controls.h"
#include "common/virtual_keys.h"
#include "demo/viewer_controls.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

int Button(ws::PadControl control)
{
    return static_cast<int>(control);
}

// Every pad button the viewer takes stands for one of its keys; the rest,
// the stick included, for none.
TEST(ViewerKeyOfPadButton, EachViewersButtonStandsForItsKey)
{
    struct Case {
        int button;
        std::optional<int> key;
    };
    const Case cases[] = {
        {Button(ws::PadControl::SouthButton), VkSpace},
        {Button(ws::PadControl::RightShoulder), VkRight},
        {Button(ws::PadControl::LeftShoulder), VkLeft},
        {Button(ws::PadControl::RightTrigger), VkUp},
        {ws::PadLeftTrigger, VkDown},
        {Button(ws::PadControl::DPadRight), VkPeriod},
        {Button(ws::PadControl::DPadLeft), VkComma},
        {Button(ws::PadControl::EastButton), std::nullopt},
        {Button(ws::PadControl::Start), std::nullopt},
        {Button(ws::PadControl::DPadUp), std::nullopt},
        {Button(ws::PadControl::StickUp), std::nullopt},
        {ws::PadButtonCount, std::nullopt},
        {-1, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        EXPECT_EQ(ViewerKeyOfPadButton(c.button), c.key);
    }
}

// What the buttons do to a playback of frames 50 ms apart: A pauses and goes
// on, the shoulders jump 5 s, the triggers change the speed, and the D-pad
// steps while paused only.
TEST(ViewerKeyOfPadButton, ThePadsButtonsDoWhatTheirKeysDo)
{
    std::vector<std::uint32_t> starts;
    for (std::uint32_t ms = 0; ms <= 20000; ms += 50)
        starts.push_back(ms);
    ViewerControls controls(starts);
    const auto press = [&controls](int button, std::uint32_t shown) {
        const std::optional<int> key = ViewerKeyOfPadButton(button);
        ASSERT_TRUE(key);
        EXPECT_TRUE(controls.Press(*key, false, shown));
    };
    press(Button(ws::PadControl::RightShoulder), 100);
    EXPECT_EQ(controls.TakeTarget(), 200u);  // 5 s later
    press(Button(ws::PadControl::LeftShoulder), 200);
    EXPECT_EQ(controls.TakeTarget(), 100u);
    press(Button(ws::PadControl::RightTrigger), 100);
    EXPECT_EQ(controls.SpeedStep(), 1);
    press(ws::PadLeftTrigger, 100);
    press(ws::PadLeftTrigger, 100);
    EXPECT_EQ(controls.SpeedStep(), -1);
    press(Button(ws::PadControl::DPadRight), 100);
    EXPECT_EQ(controls.TakeTarget(), std::nullopt);  // playing: no step
    press(Button(ws::PadControl::SouthButton), 100);
    EXPECT_TRUE(controls.Paused());
    controls.TakeTarget();
    press(Button(ws::PadControl::DPadRight), 100);
    EXPECT_EQ(controls.TakeTarget(), 101u);
    press(Button(ws::PadControl::DPadLeft), 101);
    EXPECT_EQ(controls.TakeTarget(), 100u);
    press(Button(ws::PadControl::SouthButton), 100);
    EXPECT_FALSE(controls.Paused());
}

}  // namespace
