// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstdint>
#include <vector>

#include "common/build_config.h"
#include "common/game_flags.h"
#include "common/random.h"
#include "common/sound_request.h"

// A millisecond clock the test sets by hand.
inline std::uint32_t FakeNow = 0;
inline std::uint32_t FakeClock() { return FakeNow; }

// Records every requested sound slot while alive; resets the clock and holds
// fresh game flags and a generator at the fixed start, so each test starts
// from a fresh game.
struct GameObjectsFixture {
    std::vector<int> sounds;
    GameFlags flags;
    RandomGenerator random;

    GameObjectsFixture()
    {
        FakeNow = 0;
        BindSoundRequests([this](int slot) { sounds.push_back(slot); });
    }
    ~GameObjectsFixture() { BindSoundRequests({}); }
};

// The sounds that `count` ball launches request: the launch sound each time,
// and none in the optimised configuration, which launches in silence.
inline std::vector<int> LaunchSounds(std::size_t count)
{
    return IsRelease10 ? std::vector<int>{} : std::vector<int>(count, 12);
}
