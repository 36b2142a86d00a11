// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <optional>

// Where each slot's sound stands in game time, kept beside the device so a
// playback that runs frames unheard (to reach another point of a demo) can
// put every sound where it would be had they been heard: the song at the
// right place in it, an effect still ringing. Plain arithmetic over the
// gate's clock readings (milliseconds); no device is touched here.
class SoundTimeline {
public:
    static constexpr int Slots = 64;

    // The slot's sound lasts `frames` sample frames at `rate` a second.
    void SetLength(int slot, std::uint32_t frames, std::uint32_t rate);
    // Started from its beginning at `now`; none: before the game's clock was
    // first read (the story, at start-up), which is then its start.
    void Start(int slot, std::optional<std::uint32_t> now, bool looping);
    // The game's first clock reading, for the sounds started before it.
    void FirstReading(std::uint32_t reading);
    void SetLooping(int slot, bool looping);
    void Stop(int slot);
    // Whether a sound started and not stopped still sounds at `now`: looping,
    // or not yet past its end.
    bool PlayingAt(int slot, std::uint32_t now) const;
    bool Looping(int slot) const { return InRange(slot) && plays_[slot].looping; }
    // The sample frame it plays at `now`, within its length.
    double FrameAt(int slot, std::uint32_t now) const;

private:
    static bool InRange(int slot) { return slot >= 0 && slot < Slots; }
    struct Play {
        bool started = false;
        bool looping = false;
        bool beforeClock = false;  // started before the first reading, which startedAt then awaits
        std::uint32_t startedAt = 0;
    };
    struct Length {
        std::uint32_t frames = 0;
        std::uint32_t rate = 0;
    };
    std::array<Play, Slots> plays_{};
    std::array<Length, Slots> lengths_{};
};
