// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <optional>
#include <string>

// The kinds of video file the game writes, chosen by the name's extension as
// the ffmpeg program chooses them. Pure logic: nothing here touches FFmpeg.

struct VideoKind {
    const char *extension;     // ".webm"; "-" for Matroska on standard output
    const char *container;     // FFmpeg's name of the muxer
    const char *videoEncoder;  // FFmpeg's names of the encoders
    const char *audioEncoder;
};

// The kind for `name` (a path, or "-" for standard output); none for any
// other extension. Extensions are matched without regard to case.
std::optional<VideoKind> VideoKindFor(const std::string &name);

// "webm, .mkv, .mp4 or - (Matroska on standard output)": what to name a video.
std::string VideoKindList();
