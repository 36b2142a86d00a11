// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/asset_generator/story_captions.h"

#include "tools/asset_generator/speech.h"

#include <algorithm>
#include <cctype>

namespace assetgen {
namespace {

// Cuts the story into caption pieces, finds the sample at which each begins, and formats the
// result as text. Each piece carries the offset where it ends in the story, and that offset ties
// the steps together: it bounds the next piece and tells how much of the story to speak again when
// timing it. Pieces and starts are matched by index, so their order must not change between the
// steps.
bool IsSpace(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Whether story[at] ends a sentence (or, with `commas`, a clause): a mark
// followed by a space or the end.
bool EndsAt(const std::string& story, std::size_t at, bool commas)
{
    const char c = story[at];
    const bool mark = c == '.' || c == '!' || c == '?' || (commas && c == ',');
    // A mark inside a number, as in 3.5 or 1,000, does not cut, because a digit follows it. The
    // end test comes first, so the last character has no neighbour looked up.
    return mark && (at + 1 == story.size() || IsSpace(story[at + 1]));
}

// story[from, end) without the spaces around it.
std::string Trimmed(const std::string& story, std::size_t from, std::size_t end)
{
    while (from < end && IsSpace(story[from]))
        ++from;
    while (end > from && IsSpace(story[end - 1]))
        --end;
    return story.substr(from, end - from);
}

// The pieces ending at the marks of story[from, end): every sentence, or
// with `commas` every clause.
std::vector<CaptionPiece> CutAtMarks(const std::string& story, std::size_t from, std::size_t end, bool commas)
{
    std::vector<CaptionPiece> pieces;
    std::size_t start = from;
    for (std::size_t at = from; at < end; ++at)
        if (EndsAt(story, at, commas)) {
            // The end stays just past the mark, untrimmed: "Hi. Go!" gives "Hi." ending at 3 and
            // "Go!" ending at 7, the space between falling to the second piece and trimmed there.
            pieces.push_back({Trimmed(story, start, at + 1), at + 1});
            start = at + 1;
        }
    // Words after the last mark still become a piece; trailing blanks alone do not.
    if (!Trimmed(story, start, end).empty())
        pieces.push_back({Trimmed(story, start, end), end});
    return pieces;
}

}  // namespace

std::vector<CaptionPiece> CaptionPieces(const std::string& story, std::size_t mostChars)
{
    std::vector<CaptionPiece> pieces;
    std::size_t sentenceStart = 0;
    for (const CaptionPiece& sentence : CutAtMarks(story, 0, story.size(), false)) {
        if (sentence.text.size() <= mostChars) {
            pieces.push_back(sentence);
        } else {
            // Clauses are gathered greedily. With a limit of 80 and three clauses of 30
            // characters, two joined by a space make 61 and stay together; the third would make
            // 92, so it becomes a piece of its own.
            std::size_t pieceStart = sentenceStart;
            std::vector<CaptionPiece> clauses = CutAtMarks(story, sentenceStart, sentence.end, true);
            for (std::size_t i = 0; i < clauses.size(); ++i) {
                const bool last = i + 1 == clauses.size();
                // A clause joins the next while both fit one piece.
                if (!last && Trimmed(story, pieceStart, clauses[i + 1].end).size() <= mostChars)
                    continue;
                // A single clause longer than the limit is kept whole here, so mostChars is not a
                // hard bound.
                pieces.push_back({Trimmed(story, pieceStart, clauses[i].end), clauses[i].end});
                pieceStart = clauses[i].end;
            }
        }
        sentenceStart = sentence.end;
    }
    return pieces;
}

std::size_t FirstSoundFrom(const Samples& samples, std::size_t from)
{
    while (from < samples.size() && samples[from] == 0.0f)
        ++from;
    // A from beyond the end skips the loop, so it is brought back to the size.
    return std::min(from, samples.size());
}

std::size_t EndOfSound(const Samples& samples)
{
    std::size_t end = samples.size();
    while (end > 0 && samples[end - 1] == 0.0f)
        --end;
    return end;
}

bool CaptionStarts(const std::string& program, const std::string& story, const std::vector<CaptionPiece>& pieces,
                   const Samples& speech, const std::string& workDir, std::vector<std::size_t>& starts,
                   std::string& error)
{
    starts.clear();
    std::size_t spokenEnd = 0;  // where the story up to the piece before stops sounding
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        starts.push_back(FirstSoundFrom(speech, spokenEnd));
        // The last piece's end times nothing, so n pieces take n - 1 extra runs of the speech
        // program.
        if (i + 1 == pieces.size())
            break;
        Samples before;
        if (!Speak(program, story.substr(0, pieces[i].end), workDir, before, error))
            return false;
        // Only the sounding part is compared, leaving out the silence that closes the shorter
        // speech. If it ends at 40000 and the whole is silent until 52000, the next piece starts
        // at 52000.
        spokenEnd = EndOfSound(before);
        // The length test must come first, as std::equal would otherwise read past the end of
        // speech. The match is exact, so speech has to arrive here unfaded and unscaled.
        if (spokenEnd > speech.size() || !std::equal(before.begin(), before.begin() + spokenEnd, speech.begin())) {
            error = "the story spoken up to \"" + pieces[i].text + "\" is not the beginning of the whole story";
            return false;
        }
    }
    return true;
}

std::string CaptionFileText(const std::vector<CaptionPiece>& pieces, const std::vector<std::size_t>& frames)
{
    std::string text = "# The story's captions: the sample frame of Story.wav each starts at, then its words.\n";
    for (std::size_t i = 0; i < pieces.size() && i < frames.size(); ++i)
        text += std::to_string(frames[i]) + " " + pieces[i].text + "\n";
    return text;
}

}  // namespace assetgen
