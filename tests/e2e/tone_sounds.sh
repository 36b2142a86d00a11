# SPDX-License-Identifier: GPL-2.0-or-later
# A sound set in which every file is a pure tone of its own pitch, so a
# capture of the game's mix tells which sounds played when.
STORY_HZ=300
INTRO_HZ=500
SONG0_HZ=700
SONG1_HZ=900
GUNSHOT_HZ=1100
JUMP_HZ=1500
LANDING_HZ=1900
LAUNCH_HZ=2500

make_tone_sounds() {
  local dir=$1/sounds song
  mkdir -p "$dir"
  tone() { sox -n -r 22050 -b 8 -c 1 -e unsigned-integer "$dir/$1" synth "$2" sine "$3" vol 0.5; }
  tone Story.wav 60 $STORY_HZ
  tone Intro.wav 60 $INTRO_HZ
  tone Track0.wav 60 $SONG0_HZ
  tone Track1.wav 60 $SONG1_HZ
  for song in 2 3 4 5 6; do tone "Track$song.wav" 60 $((SONG1_HZ + 50 * song)); done
  tone awp1.wav 0.5 $GUNSHOT_HZ
  tone jump.wav 0.4 $JUMP_HZ
  tone jumpland.wav 0.4 $LANDING_HZ
  tone treb3.wav 0.5 $LAUNCH_HZ
}
