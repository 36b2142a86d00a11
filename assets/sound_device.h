// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>

#include "assets/wav_reader.h"

// The sound output stand-in: the default output device with one context,
// sample buffers, and sources that play them. Only sound_device_openal.cpp
// knows how they are made; names here are plain numbers, 0 meaning none.
//
// Where the device offers a choice of resampler, every source uses its best
// band-limited one (see sound_resampler.h), so sounds recorded at a lower
// rate than the device's play without images above their own band.
//
// When no device can be opened, IsOpen is false and every other call does
// nothing (creating gives 0), so a machine without sound runs silent. All
// calls come from the one game thread.
class SoundDevice {
public:
    SoundDevice();   // opens the default device and makes its context
    ~SoundDevice();  // closes them; buffers and sources must be deleted first
    SoundDevice(const SoundDevice &) = delete;
    SoundDevice &operator=(const SoundDevice &) = delete;

    bool IsOpen() const { return device_ != nullptr; }

    // A new, empty sample buffer; 0 when none could be made.
    std::uint32_t CreateBuffer();
    // Puts `bytes` of PCM samples in `format` into the buffer; a trailing part
    // frame is dropped. False when the samples were not taken.
    bool FillBuffer(std::uint32_t buffer, const WavFormat &format, const std::uint8_t *samples,
                    std::size_t bytes);
    void DeleteBuffer(std::uint32_t buffer);

    // A new source with no buffer yet, at full gain; 0 when none could be made.
    std::uint32_t CreateSource();
    // How loud the source plays: 0 (silent) to 1 (as its samples are),
    // until it is set again.
    void SetGain(std::uint32_t source, float gain);
    // Sets the buffer the source plays. A buffer cannot be filled while a
    // source holds it, so fill first. False when the source did not take it.
    bool SetSourceBuffer(std::uint32_t source, std::uint32_t buffer);
    void DeleteSource(std::uint32_t source);

    // Starts the source from where it stands; a source that is still playing
    // goes on undisturbed and only takes the new looping setting.
    void Play(std::uint32_t source, bool looping);
    // Starts the source afresh at sample frame `frame` of its buffer (a
    // fraction is kept), whether or not it was playing.
    void PlayFrom(std::uint32_t source, bool looping, double frame);
    // Stops the source and rewinds it to the start of its buffer.
    void Stop(std::uint32_t source);
    bool IsPlaying(std::uint32_t source) const;

private:
    bool MakeCurrent() const;

    void *device_ = nullptr;   // the platform's device
    void *context_ = nullptr;  // the platform's context on it
    int resampler_ = -1;       // the platform's number of the sources' resampler; -1: its default
};
