// SPDX-License-Identifier: GPL-2.0-or-later
#include "assets/sound_catalogue.h"

#include "common/action_code.h"

namespace {
// One song step: `code` names the action, `step` is +1 or -1.
bool StepSong(SoundBank &bank, int &song, const GameFlags &flags, InputState &input, ActionCode code, int step)
{
    // Before a game the action stays held and does nothing until its key is released.
    if (!flags.GameStarted)
        return true;
    // Released before the range check, so a press at either end of the songs is used up too.
    input.ReleaseAction(code);
    const int next = song + step;
    // There is no wrapping round: from song 6 a step of +1 gives 7, which is the story's slot.
    if (next < FirstSongSlot || next > LastSongSlot)
        return true;
    // Stopped while `song` still names the old slot.
    bank.Stop(song);
    song = next;
    bank.Play(song, false);
    return true;
}
}  // namespace

void LoadSoundCatalogue(SoundBank &bank)
{
    // A file that gives no sound still takes its slot, so in an empty bank the catalogue index and
    // slot number agree.
    for (const char *path : SoundCatalogue)
        bank.LoadSound(path, 1);
}

float VolumeGain(int volume)
{
    // A volume of 50 gives 0.5 * 0.5 = 0.25.
    const float share = static_cast<float>(volume) / 100.0f;
    return share * share;
}

void SetCatalogueVolumes(SoundBank &bank, int musicVolume, int effectsVolume)
{
    for (int slot = 0; slot < SoundCatalogueCount; ++slot)
        bank.SetGain(slot, VolumeGain(slot <= LastMusicSlot ? musicVolume : effectsVolume));
}

bool ActIntroMusic(SoundBank &bank)
{
    bank.Play(IntroSlot, false);
    return true;
}

bool ActPlaySong(SoundBank &bank, int song)
{
    // Play leaves a song that is still sounding alone, so repeated calls restart it only once it
    // has ended.
    bank.Play(song, false);
    return true;
}

bool ActNextSong(SoundBank &bank, int &song, const GameFlags &flags, InputState &input)
{
    return StepSong(bank, song, flags, input, Code::ActNextSong, +1);
}

bool ActPreviousSong(SoundBank &bank, int &song, const GameFlags &flags, InputState &input)
{
    return StepSong(bank, song, flags, input, Code::ActPreviousSong, -1);
}
