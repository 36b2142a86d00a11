// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "assets/sound_bank.h"
#include "common/game_flags.h"
#include "common/held_actions.h"

// The game's thirteen sounds and its music: which file goes in which slot, the
// song being played, and the music actions.

constexpr int SoundCatalogueCount = 13;
constexpr const char *SoundCatalogue[SoundCatalogueCount] = {
    "sounds/Track0.wav", "sounds/Track1.wav", "sounds/Track2.wav", "sounds/Track3.wav",
    "sounds/Track4.wav", "sounds/Track5.wav", "sounds/Track6.wav",  // songs 0-6
    "sounds/Story.wav",     // 7: told once at start-up
    "sounds/Intro.wav",     // 8: loops by request until a game starts
    "sounds/awp1.wav",      // 9: gunshot
    "sounds/jump.wav",      // 10: jump
    "sounds/jumpland.wav",  // 11: landing
    "sounds/treb3.wav",     // 12: a ball's launch
};
constexpr int FirstSongSlot = 0;
constexpr int LastSongSlot = 6;
constexpr int StorySlot = 7;
constexpr int IntroSlot = 8;
constexpr int LastMusicSlot = IntroSlot;  // slots 0-8 are music, the story among them; the rest are effects

// Loads the catalogue into `bank`, one copy each, in slot order from the
// bank's next free slot (0 at start-up). Paths are relative to the working
// directory.
void LoadSoundCatalogue(SoundBank &bank);

// The gain of a volume setting from 0 (silent) to 100 (as recorded): the
// square of its share, so that equal steps sound about equally large.
float VolumeGain(int volume);

// Sets the gains of the loaded catalogue: `musicVolume` for the songs, the
// intro and the story, `effectsVolume` for the other sounds, each 0 to 100.
void SetCatalogueVolumes(SoundBank &bank, int musicVolume, int effectsVolume);

// The music actions, run by the action router while their codes are held;
// each returns true. `song` is the game's current song, a slot 0-6; a game
// starts at FirstSongSlot.
bool ActIntroMusic(SoundBank &bank);          // 600: plays the intro; it restarts whenever it has ended
bool ActPlaySong(SoundBank &bank, int song);  // 601: plays the current song, which so repeats
// 603 / 604: nothing before a game has started (flags.GameStarted); then the
// action releases itself from `input`'s held actions, so one key press moves
// at most one song, and, unless at the last / first song, the current song
// stops (rewound) and the next / previous one plays from its start.
bool ActNextSong(SoundBank &bank, int &song, const GameFlags &flags, InputState &input);
bool ActPreviousSong(SoundBank &bank, int &song, const GameFlags &flags, InputState &input);
