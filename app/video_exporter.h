// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "app/export_gate.h"
#include "assets/sound_loopback.h"
#include "common/thread_times.h"
#include "display/window_system.h"
#include "video/clip_span.h"
#include "video/encoder_thread.h"
#include "video/export_progress.h"
#include "video/video_encoder.h"
#include "video/video_file.h"
#include "video/video_timeline.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Turns one played demo into a video as it runs: every presented picture
// becomes the output frames it is current for, and between frame starts
// the loopback's sound is rendered for exactly the game time the clock
// readings say has passed (video_timeline.h). The encoder opens at the
// first picture, whose size the video keeps unless `width` x `height` is
// given. Pictures and sound go to the encoder thread; the game thread only
// draws, reads back and renders sound.
//
// A clip (clip_span.h) is made as the whole video would be, every picture
// and sound block handled alike so the sound is mixed the same; only what
// falls outside its span is dropped before the encoder, whose timestamps
// so start at 0. Once a clip with an end has all its frames and sound, the
// game must stop.
class VideoExporter : public ExportListener, public ws::PresentationWatcher {
public:
    struct Request {
        VideoKind kind{};
        int frameRate = 60;
        int width = 0;  // 0: the first picture's size
        int height = 0;
        std::int64_t framesExpected = 0;  // for the progress line
        // The clip, in game time; none: from the start, to the end.
        std::uint32_t clipFromMs = 0;
        std::optional<std::uint32_t> clipToMs;
        bool showProgress = false;        // standard error is a terminal
    };

    // `file` and `loopback` must outlive the exporter.
    VideoExporter(const Request &request, VideoFile &file, SoundLoopback &loopback);
    ~VideoExporter() override;

    void ClockRead(std::uint32_t reading) override;
    void FrameStarting() override;
    // The encoder failed, the sound could not play into the video, SIGINT
    // or SIGTERM came, StopWhen's test holds, or the clip is complete.
    bool MustStop() override;
    std::vector<std::uint32_t> ReadingsBetween(std::uint32_t fromGameMs, std::uint32_t toGameMs) const override;
    void Presenting(std::optional<std::uint32_t> laterReading) override;

    // `failed` says, when asked, that the game went wrong and the video will
    // not be kept: then nothing more is encoded. Asked up to Finish, so what
    // it reads must live until then.
    void StopWhen(std::function<bool()> failed) { failed_ = std::move(failed); }

    // After the run: the last picture and the sound to the game's last
    // reading, then the file ends. The problem, or empty.
    std::string Finish();

    // The video's frames, of the clip alone for a clip.
    std::int64_t Frames() const { return framesKept_; }
    // The game was stopped because the clip was complete, before its end.
    bool StoppedForClip() const { return stoppedForClip_; }
    // Processor seconds of the encoding (the encoder's thread and every
    // thread the encoders started), as Finish found them.
    double EncodingProcessorSeconds() const { return encodingSeconds_; }
    // Each thread's processor seconds as Finish found them, the encoder's
    // own first.
    const std::vector<ThreadSeconds> &Threads() const { return threads_; }
    // What went wrong with the encoder or the sound, once MustStop says so.
    std::string Problem() const;

private:
    std::uint32_t GameMilliseconds() const { return clocked_ ? lastReading_ - firstReading_ : 0; }
    bool Open(int width, int height);
    bool Going() const;
    void AddPicture(std::shared_ptr<const Picture> picture, std::int64_t count);
    void PicturesTo(const std::shared_ptr<const Picture> &picture, std::uint32_t gameMs);
    void RenderSoundTo(std::uint32_t gameMs);
    void NoteThreads();
    void CountThreads();
    void ShowProgress(bool last);

    Request request_;
    VideoFile &file_;
    SoundLoopback &loopback_;
    VideoTimeline timeline_;
    ClipSpan clip_;
    std::int64_t framesKept_ = 0;
    bool stoppedForClip_ = false;
    VideoEncoder encoder_;
    std::unique_ptr<EncoderThread> thread_;
    std::function<bool()> failed_;
    std::string problem_;  // what went wrong here: the encoder would not open, or a picture had no memory
    std::shared_ptr<const Picture> shown_;  // the picture current now
    std::vector<float> soundBeforeOpening_;      // sound rendered before the first picture
    bool clocked_ = false;
    std::uint32_t firstReading_ = 0;
    std::uint32_t lastReading_ = 0;
    std::chrono::steady_clock::time_point started_;
    std::optional<std::chrono::steady_clock::time_point> lastProgress_;
    std::set<int> drawingThreads_;  // the threads running when the encoders opened
    double encodingSeconds_ = 0;
    std::map<int, ThreadUse> threadsSeen_;  // by id, as last seen
    std::vector<ThreadSeconds> threads_;
};
