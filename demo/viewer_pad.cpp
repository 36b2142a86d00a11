// SPDX-License-Identifier: GPL-2.0-or-later
#include "demo/viewer_pad.h"

#include "common/pad_controls.h"
#include "common/virtual_keys.h"

namespace {

struct PadKey {
    int button;
    int key;
};
// Every key here is one ViewerControls::Press handles; a key it lacks would make the button do
// nothing.
constexpr PadKey PadKeys[] = {
    {static_cast<int>(ws::PadControl::SouthButton), VkSpace},
    {static_cast<int>(ws::PadControl::RightShoulder), VkRight},
    {static_cast<int>(ws::PadControl::LeftShoulder), VkLeft},
    {static_cast<int>(ws::PadControl::RightTrigger), VkUp},
    {ws::PadLeftTrigger, VkDown},
    {static_cast<int>(ws::PadControl::DPadRight), VkPeriod},
    {static_cast<int>(ws::PadControl::DPadLeft), VkComma},
};

}  // namespace

std::optional<int> ViewerKeyOfPadButton(int button)
{
    // The first matching row wins, so a second row for the same button would never be reached.
    for (const PadKey &padKey : PadKeys)
        if (padKey.button == button)
            return padKey.key;
    // No row matched, as for a D-pad up press.
    return std::nullopt;
}
