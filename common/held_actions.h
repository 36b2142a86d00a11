// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/action_code.h"

#include <array>

// Which action each key stands for, which keys are known to be down, and the
// set of codes that run every frame. Part of the run's game state
// (shell/game_state.h): start-up fills the key map; everything else changes
// it from the window procedure and from actions that release themselves,
// which are handed it.

constexpr int HeldActionSlots = 16;
constexpr int KeyCount = 256;

struct InputState {
    std::array<ActionCode, KeyCount> KeyMap{};
    std::array<bool, KeyCount> KeyDown{};
    std::array<ActionCode, HeldActionSlots> HeldActions{};

    // KeyMap[key] := code. Always true.
    bool MapKey(int key, ActionCode code);
    // Puts `code` into the lowest empty slot unless a slot holds it already
    // (an empty slot counts as holding 0, so 0 is never stored); a code that
    // finds no empty slot is dropped. Always true.
    bool HoldAction(ActionCode code);
    // Empties the lowest slot holding `code`, if any. Always true.
    bool ReleaseAction(ActionCode code);
    // For one-shot actions that re-create the window: releases `code` and
    // clears KeyDown of every key mapped to it, so the next key-down of such a
    // key counts as a new press even though its key-up went to the old window.
    void ForgetPresses(ActionCode code);
    // Every key maps to its own number, then the game's default keys are set.
    void ResetKeyMap();
};
