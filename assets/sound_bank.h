// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "assets/sound_device.h"
#include "assets/sound_timeline.h"
#include "assets/wav_reader.h"

// The game's sounds in numbered slots (0-63), each read from one WAV file.
//
// A slot's sound lives in one device buffer; each of its `copies` handles is
// a source on that buffer. Handle 0 is the one Play uses; the others share
// its samples. The bank is made once at start-up, after the window, and lives
// until the process ends. Every call on a slot without a sound is skipped
// silently. When no sound device could be opened nothing sounds, but each
// slot whose file was read keeps time as an unheard one does (Hear): Play,
// Stop and IsPlaying go by the timeline, which the story's captions read.
class SoundBank {
public:
    static constexpr int MaxSlots = 64;

    SoundBank();   // opens the sound device; no device means a silent bank
    ~SoundBank();  // ReleaseAll, then the device is closed
    SoundBank(const SoundBank &) = delete;
    SoundBank &operator=(const SoundBank &) = delete;

    // Reads the WAV file at `path` into slot `count` with `copies` handles,
    // then advances `count` whether or not the file gave a sound, so the slots
    // after a bad file keep their numbers. Refused (nothing changes) when all
    // 64 slots are taken.
    void LoadSound(const char *path, int copies);

    // Plays handle 0 of the slot. A slot that is still playing goes on (only
    // `looping` is taken over); one that has ended, or was stopped, starts
    // from its beginning.
    void Play(int slot, bool looping);
    // Stops every handle of the slot and rewinds it.
    void Stop(int slot);
    // Stop for every loaded slot.
    void StopAll();
    // How loud every handle of the loaded slot plays: 0 (silent) to 1 (as
    // recorded, as every slot starts).
    void SetGain(int slot, float gain);
    // Stops and gives back every handle and buffer; `count` returns to 0.
    void ReleaseAll();

    // Whether the slot holds a sound that Play can start / is now sounding.
    bool HasSound(int slot) const;
    bool IsPlaying(int slot) const;

    // Called as every frame starts, before anything the frame does: the
    // sounds the frame starts are taken to start at the gate's last clock
    // reading now, as a video starts them, wherever in the frame Play comes.
    // Whether the sounds play out loud; true from the start. Unheard, the bank
    // only keeps time: Play, Stop and IsPlaying go by where each sound would
    // stand at the gate's last clock reading, and nothing sounds. Heard again
    // (or after RestoreTimeline), every sound that would be sounding then
    // plays on from where it would be.
    void Hear(bool heard);
    // Where the sounds stand, to be put back by a playback that goes back to
    // a frame it kept.
    const SoundTimeline &Timeline() const { return timeline_; }
    void RestoreTimeline(const SoundTimeline &timeline);

    // The steps of LoadSound. CreateSoundBuffers makes the slot's buffer and
    // handle 0 (false for fewer than 1 byte or 1 copy); FillSoundBuffer puts
    // the samples in and gives them to handle 0; DuplicateSoundBuffers records
    // `copies` and makes handles 1 and up on the same samples.
    bool CreateSoundBuffers(int slot, std::uint32_t bytes, int copies);
    bool FillSoundBuffer(int slot, const WavSound &sound, std::uint32_t bytes);
    void DuplicateSoundBuffers(int slot, int copies);

    int count = 0;                         // slots loaded; the slot the next LoadSound fills
    std::array<int, MaxSlots> copies{};   // handles asked for per slot

private:
    static bool InRange(int slot) { return slot >= 0 && slot < MaxSlots; }
    bool Loaded(int slot) const { return slot >= 0 && slot < count; }
    bool KeepsTime(int slot) const;  // a sound, or with no device a file read

    void PlayFromTimeline();
    std::optional<std::uint32_t> GameNow() const;  // when a sound started now starts

    SoundDevice device_;
    SoundTimeline timeline_;
    bool heard_ = true;
    bool timelineRestored_ = false;
    std::optional<std::uint32_t> frameReading_;  // the last reading as the current frame started
    std::array<std::uint32_t, MaxSlots> samples_{};              // the device buffer of each slot, 0 for none
    std::array<std::vector<std::uint32_t>, MaxSlots> buffers_;   // the handles (sources) of each slot
    std::array<bool, MaxSlots> filled_{};                         // samples_[slot] holds the slot's sound
    std::array<bool, MaxSlots> timed_{};  // no device, but the slot's sound keeps time on the timeline
};
