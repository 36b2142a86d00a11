// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/asset_generator/sound_files.h"

#include "tools/asset_generator/effects.h"
#include "tools/asset_generator/song_plans.h"
#include "tools/asset_generator/song_render.h"
#include "tools/asset_generator/speech.h"
#include "tools/asset_generator/story.h"
#include "tools/asset_generator/story_captions.h"

namespace assetgen {
namespace {

// Renders every song plan, four effects and the spoken story in memory, then encodes each as an
// 8-bit WAV in one folder. The first step that fails stops the run and leaves its reason in the
// shared error string; files already written stay. The story takes the longest path: its captions
// are timed on the untouched speech, and only then is the speech faded, levelled and padded with
// quiet.
constexpr float kSpeechPeak = 0.9f;
constexpr double kSpeechPause = 0.5;  // seconds of quiet before and after the story

bool Write(const std::string& soundDir, const char* name, const Samples& samples, std::string& error)
{
    const std::string path = soundDir + "/" + name;
    if (WriteFileBytes(path, EncodeWav8(ToUnsigned8(samples))))
        return true;
    error = "cannot write " + path;
    return false;
}

bool WriteStoryCaptions(const std::string& soundDir, const std::string& speechProgram, const Samples& speech,
                        std::size_t pause, std::string& error)
{
    const std::vector<CaptionPiece> pieces = CaptionPieces(kStoryText, kCaptionMostChars);
    std::vector<std::size_t> starts;
    if (!CaptionStarts(speechProgram, kStoryText, pieces, speech, soundDir, starts, error))
        return false;
    // The starts count from the first speech sample, but the finished file opens with the pause:
    // at 22050 Hz half a second is 11025 frames, so a start of 0 becomes 11025.
    for (std::size_t& start : starts)
        start += pause;
    const std::string text = CaptionFileText(pieces, starts);
    const std::string path = soundDir + "/StoryCaptions.txt";
    if (WriteFileBytes(path, Bytes(text.begin(), text.end())))
        return true;
    error = "cannot write " + path;
    return false;
}

bool WriteStory(const std::string& soundDir, const std::string& speechProgram, std::string& error)
{
    Samples speech;
    if (!Speak(speechProgram, kStoryText, soundDir, speech, error))
        return false;
    // The captions' shift and the padding below must use this same count, or the words drift from
    // the sound.
    const std::size_t pause = static_cast<std::size_t>(SecondsToSamples(kSpeechPause));
    // Timed on the speech as spoken: the fades and the level below move no sound.
    if (!WriteStoryCaptions(soundDir, speechProgram, speech, pause, error))
        return false;
    // Fading comes before the padding: a 0.01 s fade over 0.5 s of quiet would leave the speech's
    // own edges untouched.
    FadeIn(speech, 0.01);
    FadeOut(speech, 0.05);
    // Levelled after the fades, since they can lower the loudest sample.
    NormalisePeak(speech, kSpeechPeak);
    Samples story(pause, 0.0f);
    story.insert(story.end(), speech.begin(), speech.end());
    story.insert(story.end(), pause, 0.0f);
    return Write(soundDir, "Story.wav", story, error);
}

}  // namespace

bool WriteSoundFiles(const std::string& soundDir, const std::string& speechProgram, std::string& error)
{
    for (const SongPlan& plan : SongPlans())
        if (!Write(soundDir, plan.file, RenderSong(plan), error))
            return false;
    // The && chain stops at the first failure, so the later sounds are not even made.
    return Write(soundDir, "awp1.wav", MakeGunshot(), error) && Write(soundDir, "jump.wav", MakeJump(), error) &&
           Write(soundDir, "jumpland.wav", MakeLanding(), error) && Write(soundDir, "treb3.wav", MakeLaunch(), error) &&
           WriteStory(soundDir, speechProgram, error);
}

}  // namespace assetgen
