// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/picture.h"
#include "video/video_encoder.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A picture the encoder thread owns (a VideoPicture's bytes kept).

// Feeds a VideoEncoder on a thread of its own through a small bounded
// queue, so the game draws the next frames while the last are encoded. The
// caller waits only when the queue is full. Pictures and sound go in the
// order they are handed over. The encoder must outlive the thread.
class EncoderThread {
public:
    // The thread's name, as the processor-time line lists it.
    static constexpr const char *Name = "vantrel-encode";

    EncoderThread(VideoEncoder &encoder, std::size_t capacity);
    ~EncoderThread();  // abandons what waits, within a frame, without finishing the encoder
    EncoderThread(const EncoderThread &) = delete;
    EncoderThread &operator=(const EncoderThread &) = delete;

    // `picture` as the next `count` output frames. False once the encoder
    // failed (its Problem says why) or SIGINT or SIGTERM came.
    bool AddPicture(std::shared_ptr<const Picture> picture, std::int64_t count);
    // Interleaved stereo sample frames.
    bool AddSamples(std::vector<float> samples);
    // Waits until all is encoded, then finishes the encoder on this thread;
    // true when the whole video was written. After SIGINT or SIGTERM the
    // thread stops within a frame, encoding nothing more, and this is false.
    bool Finish();

    // Why the encoder failed, or empty while it works; any thread, since
    // the encoder itself is the thread's alone once it started.
    std::string Problem() const;
    // Output frames encoded so far; any thread.
    std::int64_t FramesEncoded() const;
    // Processor seconds the thread itself spent, up to its end (the threads
    // its encoders started not counted).
    double ProcessorSeconds() const;
    // The kernel's id of the thread, once it has started; else 0.
    int ThreadId() const;

private:
    struct Job {
        std::shared_ptr<const Picture> picture;
        std::int64_t count = 0;
        std::vector<float> samples;
    };
    bool Push(Job job);
    bool Abandoned();
    void Run();

    VideoEncoder &encoder_;
    const std::size_t capacity_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    bool closing_ = false;  // no more jobs come
    bool abandon_ = false;  // stop without encoding what waits
    bool stopped_ = false;  // the same, for SIGINT or SIGTERM
    bool failed_ = false;
    std::string problem_;  // the encoder's, copied as it failed
    std::int64_t framesEncoded_ = 0;
    double processorSeconds_ = 0;
    int threadId_ = 0;
    std::thread thread_;
};
