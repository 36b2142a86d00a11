// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "tools/asset_generator/pcm.h"

#include <cstddef>
#include <string>
#include <vector>

namespace assetgen {

// The story's captions: its text cut into the pieces shown one at a time,
// each timed from the speech itself.

// At most this many characters a piece, so that every piece fits two lines
// of the game's font across the smallest view (640 pixels) at scale 1.
constexpr std::size_t kCaptionMostChars = 80;

// One caption's words and where they end in the story's text.
struct CaptionPiece {
    std::string text;  // without the spaces and line breaks around it
    std::size_t end;   // the offset in the story just past its last character
};

// Cuts `story` into its sentences (ended by '.', '!' or '?'); a sentence
// longer than `mostChars` is cut after commas, its clauses gathered into
// pieces of at most `mostChars` where they fit.
std::vector<CaptionPiece> CaptionPieces(const std::string& story, std::size_t mostChars);

// espeak-ng's pauses are exact silence (zero samples), so a sound begins at
// the first sample that is not zero and ends after the last one.
// The first sound at or after `from`; samples.size() when none.
std::size_t FirstSoundFrom(const Samples& samples, std::size_t from);
// Just past the last sample that is not zero.
std::size_t EndOfSound(const Samples& samples);

// Where each piece starts in `speech`, the whole of `story` as the program
// at `program` speaks it: the story up to the end of the piece before is
// spoken on its own, which gives, sample for sample, the start of `speech`
// (espeak-ng speaks a clause at a time, never looking past it); the piece
// starts at the first sound after that. False, saying why, when speaking
// fails or the spoken beginning differs from the whole.
bool CaptionStarts(const std::string& program, const std::string& story, const std::vector<CaptionPiece>& pieces,
                   const Samples& speech, const std::string& workDir, std::vector<std::size_t>& starts,
                   std::string& error);

// The captions file: a comment line, then a line per piece, the sample frame
// of the story's sound it starts at and its words, apart by one space.
std::string CaptionFileText(const std::vector<CaptionPiece>& pieces, const std::vector<std::size_t>& frames);

}  // namespace assetgen
