// SPDX-License-Identifier: GPL-2.0-or-later
#include "assets/sound_bank.h"

#include "common/outside_gate.h"

namespace {
// The last reading the gate handed the game; none before the first.
std::optional<std::uint32_t> LastReading()
{
    return GateTally().clocked ? std::optional(GateTally().lastClock) : std::nullopt;
}
}  // namespace

// A sound starts where the frame that asked for it starts, as a video
// renders it (and the timeline puts it back after a jump), whether the
// frame asked before its step read the clock or after; before the first
// frame, at the last reading.
std::optional<std::uint32_t> SoundBank::GameNow() const
{
    // Hear sets frameReading_ as a frame starts; until it has captured a reading, the gate's
    // latest one stands in.
    return frameReading_ ? frameReading_ : LastReading();
}

SoundBank::SoundBank() = default;

SoundBank::~SoundBank()
{
    // This body runs before device_ is destroyed, and the device needs its sources and buffers
    // deleted first.
    ReleaseAll();
}

void SoundBank::LoadSound(const char *path, int copiesWanted)
{
    if (count >= MaxSlots)
        return;
    WavSound sound;
    const std::uint32_t bytes = ReadWavFile(path, sound);
    // The results of these steps go unchecked: a failed one leaves filled_ false, so HasSound
    // reports no sound while the slot number is still used up.
    CreateSoundBuffers(count, bytes, copiesWanted);
    FillSoundBuffer(count, sound, bytes);
    DuplicateSoundBuffers(count, copiesWanted);
    // With no device the sounds still keep time, so that what follows them
    // (the story's captions) does too.
    const std::uint32_t frameBytes = std::uint32_t{sound.format.channels} * (sound.format.bitsPerSample / 8u);
    // The frameBytes test keeps the division below from dividing by zero. For 16-bit stereo a
    // frame is 2 * 2 = 4 bytes, so 44,100 bytes last 11,025 frames.
    if (!device_.IsOpen() && bytes > 0 && frameBytes > 0) {
        timed_[count] = true;
        timeline_.SetLength(count, bytes / frameBytes, sound.format.sampleRate);
    }
    count += 1;
}

bool SoundBank::CreateSoundBuffers(int slot, std::uint32_t bytes, int copiesWanted)
{
    if (!InRange(slot) || bytes < 1 || copiesWanted < 1)
        return false;
    // Every handle starts as 0, meaning none; handles 1 and up stay so until DuplicateSoundBuffers
    // makes them.
    buffers_[slot].assign(static_cast<std::size_t>(copiesWanted), 0);
    samples_[slot] = device_.CreateBuffer();
    buffers_[slot][0] = device_.CreateSource();
    return samples_[slot] != 0 && buffers_[slot][0] != 0;
}

bool SoundBank::FillSoundBuffer(int slot, const WavSound &sound, std::uint32_t bytes)
{
    // The size check keeps the device from reading past the end of the sample data.
    if (!InRange(slot) || bytes < 1 || bytes > sound.data.size() || buffers_[slot].empty())
        return false;
    if (!device_.FillBuffer(samples_[slot], sound.format, sound.data.data(), bytes))
        return false;
    filled_[slot] = device_.SetSourceBuffer(buffers_[slot][0], samples_[slot]);
    const std::uint32_t frameBytes = std::uint32_t{sound.format.channels} * (sound.format.bitsPerSample / 8u);
    if (filled_[slot])
        timeline_.SetLength(slot, bytes / frameBytes, sound.format.sampleRate);
    return filled_[slot];
}

void SoundBank::DuplicateSoundBuffers(int slot, int copiesWanted)
{
    if (!InRange(slot))
        return;
    // Recorded even when the slot got no sound, so this is the number asked for, not the number
    // made.
    copies[slot] = copiesWanted;
    if (!filled_[slot])
        return;
    for (std::size_t j = 1; j < buffers_[slot].size(); ++j) {
        buffers_[slot][j] = device_.CreateSource();
        device_.SetSourceBuffer(buffers_[slot][j], samples_[slot]);
    }
}

bool SoundBank::HasSound(int slot) const
{
    return Loaded(slot) && filled_[slot];
}

bool SoundBank::KeepsTime(int slot) const
{
    return HasSound(slot) || (Loaded(slot) && timed_[slot]);
}

bool SoundBank::IsPlaying(int slot) const
{
    if (!KeepsTime(slot))
        return false;
    // Heard sounds are judged by the device's handle 0, unheard or deviceless ones by the
    // timeline.
    if (heard_ && HasSound(slot))
        return device_.IsPlaying(buffers_[slot][0]);
    return timeline_.PlayingAt(slot, GateTally().lastClock);
}

// The timeline follows the device while heard, so that it knows when a sound
// started over.
void SoundBank::Play(int slot, bool looping)
{
    if (!KeepsTime(slot))
        return;
    // Must be read before the device starts: afterwards a sound that had ended would count as
    // playing, and the timeline would keep its old start instead of taking a new one.
    const bool wasPlaying = IsPlaying(slot);
    if (heard_ && HasSound(slot))
        device_.Play(buffers_[slot][0], looping);
    if (wasPlaying)
        timeline_.SetLooping(slot, looping);
    else
        timeline_.Start(slot, GameNow(), looping);
}

void SoundBank::Hear(bool heard)
{
    // Frames start after the clock's first reading.
    if (GateTally().clocked)
        timeline_.FirstReading(GateTally().firstClock);
    frameReading_ = LastReading();
    // heard_ still holds the previous frame's state here, so the device is touched only on a
    // change or after a restored timeline, not on every frame.
    if (heard && (!heard_ || timelineRestored_))
        PlayFromTimeline();
    else if (!heard && heard_)
        for (int slot = 0; slot < count; ++slot)
            for (const std::uint32_t handle : buffers_[slot])
                device_.Stop(handle);
    heard_ = heard;
    timelineRestored_ = false;
}

void SoundBank::RestoreTimeline(const SoundTimeline &timeline)
{
    timeline_ = timeline;
    // The device is left as it is until the next Hear, which moves it to the restored positions if
    // sounds are heard.
    timelineRestored_ = true;
}

void SoundBank::PlayFromTimeline()
{
    const std::uint32_t now = GateTally().lastClock;
    for (int slot = 0; slot < count; ++slot) {
        if (!HasSound(slot))
            continue;
        // Silences handles of sounds the timeline says have ended too; only handle 0 is started
        // again.
        for (const std::uint32_t handle : buffers_[slot])
            device_.Stop(handle);
        if (timeline_.PlayingAt(slot, now))
            device_.PlayFrom(buffers_[slot][0], timeline_.Looping(slot), timeline_.FrameAt(slot, now));
    }
}

void SoundBank::Stop(int slot)
{
    if (!Loaded(slot))
        return;
    timeline_.Stop(slot);
    for (const std::uint32_t handle : buffers_[slot])
        device_.Stop(handle);
}

void SoundBank::StopAll()
{
    for (int slot = 0; slot < count; ++slot)
        Stop(slot);
}

void SoundBank::SetGain(int slot, float gain)
{
    if (!Loaded(slot))
        return;
    // The bank keeps no copy of the gain, so a slot loaded later starts at full gain until this is
    // called again.
    for (const std::uint32_t handle : buffers_[slot])
        device_.SetGain(handle, gain);
}

void SoundBank::ReleaseAll()
{
    StopAll();
    for (int slot = 0; slot < count; ++slot) {
        // Sources go before their buffer, since OpenAL refuses to delete a buffer that a source
        // still holds.
        for (const std::uint32_t handle : buffers_[slot])
            device_.DeleteSource(handle);
        buffers_[slot] = std::vector<std::uint32_t>();
        device_.DeleteBuffer(samples_[slot]);
        samples_[slot] = 0;
        filled_[slot] = false;
        timed_[slot] = false;
        copies[slot] = 0;
    }
    // Reset last, because the loops above run up to count; a second call then finds no slots and
    // does nothing.
    count = 0;
}
