#include "assets/sound_bank.h"

SoundBank::SoundBank() = default;

SoundBank::~SoundBank()
{
    ReleaseAll();
}

void SoundBank::LoadSound(const char *path, int copiesWanted)
{
    if (count >= MaxSlots)
        return;
    WavSound sound;
    const std::uint32_t bytes = ReadWavFile(path, sound);
    CreateSoundBuffers(count, bytes, copiesWanted);
    FillSoundBuffer(count, sound, bytes);
    DuplicateSoundBuffers(count, copiesWanted);
    count += 1;
}

bool SoundBank::CreateSoundBuffers(int slot, std::uint32_t bytes, int copiesWanted)
{
    if (!InRange(slot) || bytes < 1 || copiesWanted < 1)
        return false;
    buffers[slot].assign(static_cast<std::size_t>(copiesWanted), 0);
    samples[slot] = device.CreateBuffer();
    buffers[slot][0] = device.CreateSource();
    return samples[slot] != 0 && buffers[slot][0] != 0;
}

bool SoundBank::FillSoundBuffer(int slot, const WavSound &sound, std::uint32_t bytes)
{
    if (!InRange(slot) || bytes < 1 || bytes > sound.data.size() || buffers[slot].empty())
        return false;
    if (!device.FillBuffer(samples[slot], sound.format, sound.data.data(), bytes))
        return false;
    filled[slot] = device.SetSourceBuffer(buffers[slot][0], samples[slot]);
    return filled[slot];
}

void SoundBank::DuplicateSoundBuffers(int slot, int copiesWanted)
{
    if (!InRange(slot))
        return;
    copies[slot] = copiesWanted;
    if (!filled[slot])
        return;
    for (std::size_t j = 1; j < buffers[slot].size(); ++j) {
        buffers[slot][j] = device.CreateSource();
        device.SetSourceBuffer(buffers[slot][j], samples[slot]);
    }
}

bool SoundBank::HasSound(int slot) const
{
    return Loaded(slot) && filled[slot];
}

bool SoundBank::IsPlaying(int slot) const
{
    return HasSound(slot) && device.IsPlaying(buffers[slot][0]);
}

void SoundBank::Play(int slot, bool looping)
{
    if (HasSound(slot))
        device.Play(buffers[slot][0], looping);
}

void SoundBank::Stop(int slot)
{
    if (!Loaded(slot))
        return;
    for (const std::uint32_t handle : buffers[slot])
        device.Stop(handle);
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
    for (const std::uint32_t handle : buffers[slot])
        device.SetGain(handle, gain);
}

void SoundBank::ReleaseAll()
{
    StopAll();
    for (int slot = 0; slot < count; ++slot) {
        for (const std::uint32_t handle : buffers[slot])
            device.DeleteSource(handle);
        buffers[slot] = std::vector<std::uint32_t>();
        device.DeleteBuffer(samples[slot]);
        samples[slot] = 0;
        filled[slot] = false;
        copies[slot] = 0;
    }
    count = 0;
}
