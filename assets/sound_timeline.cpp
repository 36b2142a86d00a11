// SPDX-License-Identifier: GPL-2.0-or-later
#include "assets/sound_timeline.h"

#include <cmath>

// Turns millisecond clock readings into sample positions, slot by slot. Lengths and plays are
// stored apart, so restarting or stopping a slot keeps its length, and PlayingAt and FrameAt
// combine the two when asked. A slot out of range is ignored.
void SoundTimeline::SetLength(int slot, std::uint32_t frames, std::uint32_t rate)
{
    if (InRange(slot))
        lengths_[slot] = {frames, rate};
}

void SoundTimeline::Start(int slot, std::optional<std::uint32_t> now, bool looping)
{
    if (InRange(slot))
        plays_[slot] = {true, looping, !now, now.value_or(0)};
}

void SoundTimeline::FirstReading(std::uint32_t reading)
{
    for (Play &play : plays_)
        if (play.beforeClock) {
            // Cleared so that a later reading cannot move the start again.
            play.beforeClock = false;
            play.startedAt = reading;
        }
}

void SoundTimeline::SetLooping(int slot, bool looping)
{
    if (InRange(slot))
        plays_[slot].looping = looping;
}

void SoundTimeline::Stop(int slot)
{
    // Also drops beforeClock, so FirstReading passes over a sound stopped before it.
    if (InRange(slot))
        plays_[slot] = {};
}

bool SoundTimeline::PlayingAt(int slot, std::uint32_t now) const
{
    if (!InRange(slot) || !plays_[slot].started || lengths_[slot].rate == 0 || lengths_[slot].frames == 0)
        return false;
    if (plays_[slot].looping)
        return true;
    // Unsigned: a clock that wrapped in between still counts forward.
    const double played = static_cast<double>(now - plays_[slot].startedAt) * lengths_[slot].rate / 1000.0;
    return played < lengths_[slot].frames;
}

double SoundTimeline::FrameAt(int slot, std::uint32_t now) const
{
    // A length of 0 would make fmod return NaN.
    if (!InRange(slot) || lengths_[slot].frames == 0)
        return 0;
    const double played = static_cast<double>(now - plays_[slot].startedAt) * lengths_[slot].rate / 1000.0;
    // Wraps a loop: 2500 ms at 22050 a second is 55125 frames, or frame 11025 of a 22050-frame
    // sound.
    return std::fmod(played, lengths_[slot].frames);
}
