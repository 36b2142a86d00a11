// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/held_actions.h"

#include "common/virtual_keys.h"

#include <algorithm>

bool InputState::MapKey(int key, ActionCode code)
{
    KeyMap[static_cast<std::size_t>(key)] = code;
    return true;
}

bool InputState::HoldAction(ActionCode code)
{
    // Every slot is searched before an empty one is taken: a code held above
    // an empty slot must not be stored twice, or one release would leave it held.
    const auto end = HeldActions.end();
    if (std::find(HeldActions.begin(), end, code) != end)
        return true;
    const auto empty = std::find(HeldActions.begin(), end, NoAction);
    if (empty != end)
        *empty = code;
    return true;
}

bool InputState::ReleaseAction(ActionCode code)
{
    for (ActionCode &slot : HeldActions) {
        if (slot == code) {
            slot = NoAction;
            break;
        }
    }
    return true;
}

void InputState::ForgetPresses(ActionCode code)
{
    ReleaseAction(code);
    for (int key = 0; key < KeyCount; ++key)
        if (KeyMap[static_cast<std::size_t>(key)] == code)
            KeyDown[static_cast<std::size_t>(key)] = false;
}

void InputState::ResetKeyMap()
{
    for (int key = 0; key < KeyCount; ++key)
        KeyMap[static_cast<std::size_t>(key)] = key;
    struct Default {
        int key;
        ActionCode code;
    };
    // In this order; the later entry wins should two ever share a key.
    constexpr Default defaults[] = {
        {VkEscape, Code::ActQuit},        {VkF1, Code::ActNextResolution},  {VkF2, Code::ActNextColourDepth},
        {VkF3, Code::ActToggleFullScreen}, {VkW, Code::ActForward},         {VkS, Code::ActBack},
        {VkA, Code::ActStrafeLeft},       {VkD, Code::ActStrafeRight},      {VkQ, Code::ActTurnLeft},
        {VkE, Code::ActTurnRight},        {VkR, Code::ActLookUp},           {VkF, Code::ActLookDown},
        {VkF4, Code::ActNewGame},         {VkF5, Code::ActFire},            {VkSpace, Code::ActJump},
        {VkF8, Code::ActScreenshot},      {VkLeft, Code::ActPreviousSong},  {VkRight, Code::ActNextSong},
        {VkF9, Code::ActNextColourScheme},
    };
    for (const Default &entry : defaults)
        MapKey(entry.key, entry.code);
}
