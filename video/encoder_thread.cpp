// SPDX-License-Identifier: GPL-2.0-or-later
#include "video/encoder_thread.h"

#include "common/stop_signals.h"

#include <pthread.h>
#include <unistd.h>

#include <ctime>

namespace {

// Runs a video encoder on a worker thread, fed through a bounded queue of picture and sound jobs.
// AddPicture and AddSamples hand their jobs to Push, which blocks while the queue is full; Run
// takes them out in order and encodes them with the mutex released. One mutex guards the queue,
// flags and counters, and one condition variable signals both new work and free room. Finish lets
// the queue drain and joins the thread before it ends the encoder, while the destructor drops what
// still waits.
double ThreadProcessorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

}  // namespace

// The thread starts inside the initialiser list, so thread_ must stay the last member declared:
// Run uses the mutex, queue and flags at once.
EncoderThread::EncoderThread(VideoEncoder &encoder, std::size_t capacity)
    : encoder_(encoder), capacity_(capacity), thread_([this] { Run(); })
{
}

EncoderThread::~EncoderThread()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        closing_ = true;
        // closing_ alone would let Run encode the rest of the queue first; this flag makes it
        // leave with jobs still waiting.
        abandon_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

// SIGINT or SIGTERM counts as abandoning: what waits is not encoded, and
// Finish ends nothing.
bool EncoderThread::Abandoned()
{
    // The mutex is not recursive, so callers must not hold it here.
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!stopped_ && StopSignalled()) {
        stopped_ = true;
        jobs_.clear();
        changed_.notify_all();
    }
    return abandon_ || stopped_;
}

// An empty job asks only whether the encoder still works.
bool EncoderThread::Push(Job job)
{
    std::unique_lock<std::mutex> lock(mutex_);
    if (!job.picture && job.samples.empty())
        return !failed_ && !stopped_;
    // The job being encoded has already left the queue: with a capacity of 2, one is encoding, two
    // wait and the fourth Push blocks.
    changed_.wait(lock, [this] { return jobs_.size() < capacity_ || failed_ || stopped_; });
    if (failed_ || stopped_ || closing_)
        return false;
    jobs_.push_back(std::move(job));
    changed_.notify_all();
    return true;
}

bool EncoderThread::AddPicture(std::shared_ptr<const Picture> picture, std::int64_t count)
{
    if (count <= 0)
        return Push(Job{});
    Job job;
    job.picture = std::move(picture);
    job.count = count;
    return Push(std::move(job));
}

bool EncoderThread::AddSamples(std::vector<float> samples)
{
    if (samples.empty())
        return Push(Job{});
    Job job;
    job.samples = std::move(samples);
    return Push(std::move(job));
}

bool EncoderThread::Finish()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();
    const std::lock_guard<std::mutex> lock(mutex_);
    if (failed_ || stopped_ || StopSignalled())
        return false;
    // Only the join above makes this call possible from here, since Run no longer uses the
    // encoder.
    if (!encoder_.Finish()) {
        failed_ = true;
        problem_ = encoder_.Problem();
    }
    return !failed_;
}

std::string EncoderThread::Problem() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return problem_;
}

std::int64_t EncoderThread::FramesEncoded() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return framesEncoded_;
}

double EncoderThread::ProcessorSeconds() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return processorSeconds_;
}

int EncoderThread::ThreadId() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return threadId_;
}

void EncoderThread::Run()
{
    pthread_setname_np(pthread_self(), Name);
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        threadId_ = static_cast<int>(gettid());
    }
    const double start = ThreadProcessorSeconds();
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            changed_.wait(lock, [this] { return !jobs_.empty() || closing_; });
            // An empty queue after the wait means closing_ is set, so a plain close ends only once
            // all jobs are taken.
            if (abandon_ || stopped_ || jobs_.empty())
                break;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        changed_.notify_all();  // room in the queue
        bool encoded = true;
        if (job.picture) {
            // A picture may stand for hours of frames: each one asks whether
            // the video is still wanted, so a stop is heard within a frame.
            const VideoPicture picture{job.picture->width, job.picture->height, job.picture->rgba.data()};
            for (std::int64_t i = 0; i < job.count && encoded; ++i) {
                if (Abandoned()) {
                    const std::lock_guard<std::mutex> lock(mutex_);
                    // Only the frames before the stop count: a job of 300 stopped at i = 120 adds
                    // 120.
                    framesEncoded_ += i;
                    processorSeconds_ = ThreadProcessorSeconds() - start;
                    return;
                }
                encoded = encoder_.AddPicture(picture);
            }
        } else {
            // Two floats make one stereo sample frame, so 1600 floats are passed as 800.
            encoded = encoder_.AddSamples(job.samples.data(), job.samples.size() / 2);
        }
        const std::lock_guard<std::mutex> lock(mutex_);
        framesEncoded_ += job.picture ? job.count : 0;
        processorSeconds_ = ThreadProcessorSeconds() - start;
        if (!encoded) {
            failed_ = true;
            problem_ = encoder_.Problem();
            // Emptying the queue and waking the waiters lets a blocked Push return false instead
            // of waiting for room.
            jobs_.clear();
            changed_.notify_all();
            break;
        }
    }
    const std::lock_guard<std::mutex> lock(mutex_);
    processorSeconds_ = ThreadProcessorSeconds() - start;
}
