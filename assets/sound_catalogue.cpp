#include "assets/sound_catalogue.h"

#include "common/game_flags.h"

int CurrentSong = FirstSongSlot;

namespace {
constexpr int ActNextSongCode = 603;
constexpr int ActPreviousSongCode = 604;

// One song step: `code` names the action, `step` is +1 or -1.
bool StepSong(SoundBank &bank, ReleaseActionFunction releaseAction, int code, int step)
{
    if (!Flags.GameStarted)
        return true;
    releaseAction(code);
    const int next = CurrentSong + step;
    if (next < FirstSongSlot || next > LastSongSlot)
        return true;
    bank.Stop(CurrentSong);
    CurrentSong = next;
    bank.Play(CurrentSong, false);
    return true;
}
}  // namespace

void LoadSoundCatalogue(SoundBank &bank)
{
    for (const char *path : SoundCatalogue)
        bank.LoadSound(path, 1);
}

bool ActIntroMusic(SoundBank &bank)
{
    bank.Play(IntroSlot, false);
    return true;
}

bool ActPlaySong(SoundBank &bank)
{
    bank.Play(CurrentSong, false);
    return true;
}

bool ActNextSong(SoundBank &bank, ReleaseActionFunction releaseAction)
{
    return StepSong(bank, releaseAction, ActNextSongCode, +1);
}

bool ActPreviousSong(SoundBank &bank, ReleaseActionFunction releaseAction)
{
    return StepSong(bank, releaseAction, ActPreviousSongCode, -1);
}
