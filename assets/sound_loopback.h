// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstddef>

// Sound that plays into the program instead of out of a speaker, for a
// video: while a SoundLoopback lives, a SoundDevice opened plays into it,
// and nothing sounds until Render asks for the next samples, so the sound
// keeps to whatever clock the caller keeps. Only sound_loopback_openal.cpp
// knows how it is made. One at a time; all calls from the game thread.
class SoundLoopback {
public:
    static constexpr int SampleRate = 48000;
    static constexpr int Channels = 2;

    SoundLoopback();
    ~SoundLoopback();  // devices opened from then on play out of speakers again
    SoundLoopback(const SoundLoopback &) = delete;
    SoundLoopback &operator=(const SoundLoopback &) = delete;

    // False when the platform's sound library cannot play into the program.
    bool Available() const;
    // True once a device that was to play into the loopback could not: the
    // game then runs silent rather than out of the speakers.
    bool Failed() const;

    // The next `frames` sample frames of everything playing (Channels
    // interleaved floats each, -1 to 1) into `out`; silence while no device
    // plays into the loopback.
    void Render(float *out, std::size_t frames);
};

// For SoundDevice alone: whether a SoundLoopback lives, the loopback device
// to open then instead of the default one (null when it cannot be opened),
// the attributes its context needs (a zero-ended list), word that it could
// not be used after all, and word that it closes.
bool LoopbackLives();
void *OpenLoopbackDevice();
const int *LoopbackContextAttributes();
void LoopbackFailed();
void LoopbackDeviceCloses(void *device);
