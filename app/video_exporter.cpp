// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/video_exporter.h"

#include "common/stop_signals.h"
#include "common/thread_times.h"
#include "display/drawn_picture.h"
#include "video/export_progress.h"

#include <algorithm>
#include <cstdio>

namespace {

// Pictures waiting for the encoder: enough to ride out a slow frame, few
// enough that memory stays small at any size the command line lets in
// (MaxVideoPixels).
constexpr std::size_t QueueLength = 4;
constexpr double ProgressInterval = 0.25;  // seconds between redraws
// Sound rendered at a time: a second, 384 kB.
constexpr std::int64_t SoundBlock = SoundLoopback::SampleRate;
// Game time that pictures and sound go on by turns where a frame lasts longer.
constexpr std::uint32_t InterleaveMs = 1000;

}  // namespace

VideoExporter::VideoExporter(const Request &request, VideoFile &file, SoundLoopback &loopback)
    : request_(request),
      file_(file),
      loopback_(loopback),
      timeline_(request.frameRate, SoundLoopback::SampleRate),
      clip_(timeline_, request.clipFromMs, request.clipToMs),
      started_(std::chrono::steady_clock::now())
{
}

VideoExporter::~VideoExporter() = default;

void VideoExporter::ClockRead(std::uint32_t reading)
{
    if (!clocked_)
        firstReading_ = reading;
    clocked_ = true;
    lastReading_ = reading;
}

// Rendered and handed on a block at a time, so however long a frame lasts
// the sound in memory stays a block; kept in part.
void VideoExporter::RenderSoundTo(std::uint32_t gameMs)
{
    std::int64_t due = timeline_.SamplesTo(gameMs);
    std::int64_t start = timeline_.SamplesCounted() - due;
    for (; due > 0 && Going(); due -= SoundBlock) {
        const std::int64_t frames = std::min(due, SoundBlock);
        std::vector<float> samples(std::size_t(frames) * SoundLoopback::Channels);
        loopback_.Render(samples.data(), std::size_t(frames));
        const ClipSpan::Part part = clip_.Samples(start, frames);
        start += frames;
        if (part.keep == 0)
            continue;
        samples.erase(samples.begin() + (part.skip + part.keep) * SoundLoopback::Channels, samples.end());
        samples.erase(samples.begin(), samples.begin() + part.skip * SoundLoopback::Channels);
        if (!thread_)
            soundBeforeOpening_.insert(soundBeforeOpening_.end(), samples.begin(), samples.end());
        else if (!thread_->AddSamples(std::move(samples)))
            return;
    }
}

// `picture` as the frames before `gameMs`. Where that is more than a step
// away, the sound comes along a step at a time, so the file's streams stay
// side by side and the muxer holds no more than a step of pictures; the
// sound of the last step waits for the next frame start, as any frame's.
void VideoExporter::PicturesTo(const std::shared_ptr<const Picture> &picture, std::uint32_t gameMs)
{
    std::uint32_t at = static_cast<std::uint32_t>(timeline_.SamplesCounted() * 1000 / SoundLoopback::SampleRate);
    while (gameMs > at && gameMs - at > InterleaveMs && Going()) {
        at += InterleaveMs;
        AddPicture(picture, timeline_.FramesBefore(at));
        RenderSoundTo(at);
    }
    AddPicture(picture, timeline_.FramesBefore(gameMs));
}

void VideoExporter::FrameStarting()
{
    RenderSoundTo(GameMilliseconds());
}

// Nothing has gone wrong that leaves the video unkept.
bool VideoExporter::Going() const
{
    return !StopSignalled() && Problem().empty() && !(failed_ && failed_());
}

bool VideoExporter::MustStop()
{
    if (!Going())
        return true;
    stoppedForClip_ = stoppedForClip_ || clip_.CompleteWithin(timeline_.FramesCounted(), timeline_.SamplesCounted());
    if (stoppedForClip_)
        return true;
    return thread_ && !thread_->AddSamples({});
}

std::string VideoExporter::Problem() const
{
    if (!problem_.empty())
        return problem_;
    if (loopback_.Failed())
        return "was not made: the game's sound could not play into it (OpenAL's loopback device did not open)";
    return thread_ ? thread_->Problem() : std::string();
}

bool VideoExporter::Open(int width, int height)
{
    VideoShape shape;
    shape.kind = request_.kind;
    // Encoders that halve colour's resolution want even sides.
    shape.width = request_.width > 0 ? request_.width : width - width % 2;
    shape.height = request_.height > 0 ? request_.height : height - height % 2;
    shape.frameRate = request_.frameRate;
    shape.sampleRate = SoundLoopback::SampleRate;
    // The game draws on these; every thread started from here on encodes.
    drawingThreads_ = ThreadIds();
    problem_ = encoder_.Open(shape, file_);
    if (!problem_.empty())
        return false;
    thread_ = std::make_unique<EncoderThread>(encoder_, QueueLength);
    thread_->AddSamples(std::move(soundBeforeOpening_));
    return true;
}

std::vector<std::uint32_t> VideoExporter::ReadingsBetween(std::uint32_t fromGameMs, std::uint32_t toGameMs) const
{
    std::vector<std::uint32_t> readings;
    const std::int64_t rate = timeline_.FrameRate();
    for (std::int64_t frame = timeline_.FramesStartingBefore(fromGameMs + 1);
         frame < timeline_.FramesStartingBefore(toGameMs); ++frame) {
        // The last whole millisecond at or before the frame's time stands for it.
        const auto ms = static_cast<std::uint32_t>(frame * 1000 / rate);
        if (ms > fromGameMs)
            readings.push_back(firstReading_ + ms);
    }
    return readings;
}

void VideoExporter::Presenting(std::optional<std::uint32_t> laterReading)
{
    if (MustStop())
        return;
    auto picture = std::make_shared<Picture>(ReadDrawnPicture());
    if (picture->width < 2 || picture->height < 2)
        return;  // no window to read: nothing was shown
    if (picture->rgba.empty()) {
        problem_ = "was not made: there was no memory for a picture";
        return;
    }
    if (!thread_ && !Open(picture->width, picture->height))
        return;
    // Frames before the first picture show it.
    PicturesTo(shown_ ? shown_ : picture, laterReading ? *laterReading - firstReading_ : GameMilliseconds());
    shown_ = std::move(picture);
    NoteThreads();
    ShowProgress(false);
}

// `picture` as the last `count` frames the timeline counted, those of the clip kept.
void VideoExporter::AddPicture(std::shared_ptr<const Picture> picture, std::int64_t count)
{
    if (count <= 0)
        return;
    const std::int64_t keep = clip_.Frames(timeline_.FramesCounted() - count, count).keep;
    thread_->AddPicture(std::move(picture), keep);
    framesKept_ += keep;
}

std::string VideoExporter::Finish()
{
    if (!thread_ || !shown_)
        return Problem().empty() ? "the demo showed no picture" : Problem();
    PicturesTo(shown_, GameMilliseconds());
    AddPicture(shown_, timeline_.FramesToEnd(GameMilliseconds()));
    RenderSoundTo(GameMilliseconds());
    const bool whole = thread_->Finish();
    CountThreads();
    ShowProgress(true);
    if (!whole)
        return Problem();
    return {};
}

void VideoExporter::NoteThreads()
{
    for (const ThreadUse &use : ThreadUses())
        threadsSeen_[use.id] = use;
}

// Every thread's processor time, now that the encoder's thread has ended and
// counted itself. Threads that ended earlier (Mesa's, with the game's
// window) count as last seen, at the last picture. A thread encodes when it
// started after the first picture, as the encoders opened or later (libvpx
// starts its workers at the first frame, and names them); the game and
// Mesa had theirs running by then.
void VideoExporter::CountThreads()
{
    NoteThreads();
    threads_ = {{EncoderThread::Name, thread_->ProcessorSeconds(), true}};
    encodingSeconds_ = thread_->ProcessorSeconds();
    for (const auto &[id, use] : threadsSeen_) {
        if (id == thread_->ThreadId())
            continue;
        const bool encoding = drawingThreads_.count(id) == 0;
        threads_.push_back({use.name, use.seconds, encoding});
        encodingSeconds_ += encoding ? use.seconds : 0;
    }
}

void VideoExporter::ShowProgress(bool last)
{
    if (!request_.showProgress)
        return;
    const auto now = std::chrono::steady_clock::now();
    if (!last && lastProgress_ && std::chrono::duration<double>(now - *lastProgress_).count() < ProgressInterval)
        return;
    lastProgress_ = now;
    ExportCounts counts;
    counts.framesDone = thread_ ? thread_->FramesEncoded() : 0;
    counts.framesTotal = std::max(request_.framesExpected, counts.framesDone);
    counts.frameRate = request_.frameRate;
    counts.wallSeconds = std::chrono::duration<double>(now - started_).count();
    // Drawn over itself; the rest of the line cleared, then a line break at the end.
    std::fprintf(stderr, "\r%s\033[K%s", ProgressLine(counts).c_str(), last ? "\n" : "");
    std::fflush(stderr);
}
