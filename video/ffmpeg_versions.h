// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The few places where the FFmpeg releases the game builds against (5.1 to
// 8 and later) differ, chosen by the libraries' own version macros, so the
// encoder itself reads the same on all of them.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cstdint>

namespace ffmpeg_versions {

// libavformat 61 (FFmpeg 7) hands the bytes to write as const.
#if LIBAVFORMAT_VERSION_MAJOR >= 61
using WrittenBytes = const std::uint8_t *;
#else
using WrittenBytes = std::uint8_t *;
#endif

// The pixel and sample formats an encoder takes, ending in the format's
// NONE; nullptr when it takes any. libavcodec 61.13 (FFmpeg 7.1) asks the
// codec through avcodec_get_supported_config, and later releases drop the
// codec's own lists.
#if LIBAVCODEC_VERSION_INT >= AV_VERSION_INT(61, 13, 100)
inline const AVPixelFormat *PixelFormats(const AVCodec *codec)
{
    const void *formats = nullptr;
    if (avcodec_get_supported_config(nullptr, codec, AV_CODEC_CONFIG_PIX_FORMAT, 0, &formats, nullptr) < 0)
        return nullptr;
    return static_cast<const AVPixelFormat *>(formats);
}

inline const AVSampleFormat *SampleFormats(const AVCodec *codec)
{
    const void *formats = nullptr;
    if (avcodec_get_supported_config(nullptr, codec, AV_CODEC_CONFIG_SAMPLE_FORMAT, 0, &formats, nullptr) < 0)
        return nullptr;
    return static_cast<const AVSampleFormat *>(formats);
}
#else
inline const AVPixelFormat *PixelFormats(const AVCodec *codec) { return codec->pix_fmts; }
inline const AVSampleFormat *SampleFormats(const AVCodec *codec) { return codec->sample_fmts; }
#endif

}  // namespace ffmpeg_versions
