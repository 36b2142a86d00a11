// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "video/video_file.h"
#include "video/video_kind.h"

#include <cstdint>
#include <memory>
#include <string>

// A picture to encode: RGBA bytes, rows from the bottom up as GL reads them.
struct VideoPicture {
    int width = 0;
    int height = 0;
    const std::uint8_t *rgba = nullptr;
};

struct VideoShape {
    VideoKind kind{};
    int width = 0;  // the video's picture size; pictures of any other size are scaled into it
    int height = 0;
    int frameRate = 60;
    int sampleRate = 48000;  // stereo, interleaved floats in
};

// Encodes pictures and sound into one file with FFmpeg's libraries: the
// encoders and container that the kind names, frames at a fixed rate,
// sound in whatever blocks its encoder takes. Encodes on the calling
// thread, and its encoders run threads of their own. After the first
// failure every call does nothing and returns false; Problem says what went
// wrong.
class VideoEncoder {
public:
    VideoEncoder();
    ~VideoEncoder();
    VideoEncoder(const VideoEncoder &) = delete;
    VideoEncoder &operator=(const VideoEncoder &) = delete;

    // Opens the encoders and starts the container in `file`, which must
    // outlive the encoder; the problem, or empty.
    std::string Open(const VideoShape &shape, VideoFile &file);

    // The next output frame.
    bool AddPicture(const VideoPicture &picture);
    // The next `frames` sample frames: two interleaved floats each.
    bool AddSamples(const float *samples, std::size_t frames);
    // Empties the encoders and ends the container; true when all was written.
    bool Finish();

    const std::string &Problem() const { return problem_; }

    struct Codecs;  // FFmpeg's state, known to video_encoder.cpp alone

private:
    bool Fail(const std::string &problem);
    bool EncodeAudioBlocks(bool flush);

    std::unique_ptr<Codecs> codecs_;
    std::string problem_;
};

// The first encoder of `kind` that this FFmpeg lacks, by name; empty when it
// has them all.
std::string MissingEncoder(const VideoKind &kind);
