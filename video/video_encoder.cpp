// SPDX-License-Identifier: GPL-2.0-or-later
#include "video/video_encoder.h"

#include "common/picture_fit.h"
#include "video/ffmpeg_versions.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <vector>

namespace {

// Turns RGBA pictures and interleaved stereo floats into one container and hands its bytes to a
// VideoFile. Open builds the FFmpeg state and writes the header. After it, AddPicture scales each
// picture into one reused frame, while AddSamples queues sound that EncodeAudioBlocks cuts into
// blocks. Both paths meet in EncodeAndWrite, whose packets go to the muxer, and the muxer calls
// back into WriteBytes and SeekBytes. Finish comes last: it drains the queue and both encoders,
// then writes the trailer. All of them share Codecs, and the first problem that Fail records stops
// later adding and finishing.
constexpr int FileBufferBytes = 1 << 16;
constexpr int EncoderThreads = 2;
constexpr int SoundChannels = 2;

std::string FfmpegError(const char *what, int error)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return std::string(what) + ": " + text;
}

// The first of `wanted` that the encoder takes, else its own first.
template <typename Format>
Format FirstTaken(const Format *taken, std::initializer_list<Format> wanted, Format none)
{
    // No list means any format will do, so the first wish is granted.
    if (taken == nullptr)
        return *wanted.begin();
    // The wishes form the outer loop, so the caller's order wins over the encoder's. FLAC lists no
    // float format, so its wishes of FLT, then S16, end at S16.
    for (const Format format : wanted)
        for (const Format *it = taken; *it != none; ++it)
            if (*it == format)
                return format;
    // FFmpeg's own aac encoder takes only planar floats, so neither wish matches and its own
    // format is used; the converter made in Open then splits the channels.
    return taken[0];
}

}  // namespace

// Owns the FFmpeg objects through plain pointers that start as null, so a state that Open left
// half built can still be destroyed. It must not move in memory, since the I/O callbacks hold its
// address.
struct VideoEncoder::Codecs {
    VideoShape shape;
    // Borrowed from Open's caller and not closed here.
    VideoFile *file = nullptr;
    std::string fileProblem;  // the file's own words when a write failed
    AVFormatContext *container = nullptr;
    AVIOContext *io = nullptr;
    AVCodecContext *video = nullptr;
    AVCodecContext *audio = nullptr;
    // Both streams belong to the container and are freed with it.
    AVStream *videoStream = nullptr;
    AVStream *audioStream = nullptr;
    SwsContext *scaler = nullptr;
    SwrContext *converter = nullptr;
    AVAudioFifo *pending = nullptr;  // samples not yet a whole block of the audio encoder
    AVFrame *picture = nullptr;
    AVFrame *sound = nullptr;
    AVPacket *packet = nullptr;
    int block = 0;                       // sample frames the audio encoder takes at a time
    std::vector<float> blockSamples;     // one block read from `pending`, kept for the next
    // Pictures and sample frames sent so far, which are also the next timestamps: picture 90 at 60
    // a second stands at 1.5 seconds.
    std::int64_t pictures = 0;
    std::int64_t samples = 0;

    ~Codecs()
    {
        av_packet_free(&packet);
        av_frame_free(&sound);
        av_frame_free(&picture);
        av_audio_fifo_free(pending);
        swr_free(&converter);
        sws_freeContext(scaler);
        avcodec_free_context(&audio);
        avcodec_free_context(&video);
        // With custom I/O the container does not free its `pb`, so the I/O context is released
        // separately, after the container that points to it.
        if (container != nullptr)
            avformat_free_context(container);
        if (io != nullptr) {
            // Freed through the context, not through the pointer Open allocated, because FFmpeg
            // may have replaced the buffer since. avio_context_free leaves the buffer alone.
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
    }
};

namespace {

// Called by FFmpeg when its buffer is to be written. FFmpeg learns only of an I/O error; the
// file's own words wait in `fileProblem` until Fail picks them up.
int WriteBytes(void *opaque, ffmpeg_versions::WrittenBytes bytes, int size)
{
    auto *codecs = static_cast<VideoEncoder::Codecs *>(opaque);
    const std::string problem = codecs->file->Write(bytes, static_cast<std::size_t>(size));
    if (problem.empty())
        return size;
    // Later writes may fail as a result of the first, so only the first text is kept.
    if (codecs->fileProblem.empty())
        codecs->fileProblem = problem;
    return AVERROR(EIO);
}

std::int64_t SeekBytes(void *opaque, std::int64_t offset, int whence)
{
    auto *codecs = static_cast<VideoEncoder::Codecs *>(opaque);
    // With this flag FFmpeg asks for the size and expects no move; a negative answer means it is
    // unknown.
    if (whence & AVSEEK_SIZE)
        return codecs->file->Size();
    // AVSEEK_FORCE is a hint of FFmpeg's own that lseek does not know, so it is masked out and a
    // plain SEEK_SET, SEEK_CUR or SEEK_END remains.
    const std::int64_t at = codecs->file->Seek(offset, whence & ~AVSEEK_FORCE);
    return at >= 0 ? at : AVERROR(EIO);
}

// The settings that make each kind's encoder fast enough to keep up with the
// game, yet good to look at. VP9 in real-time mode with rows in parallel;
// FFV1 in slices with checksums, so a damaged file is known; x264 as its
// "veryfast" preset.
void TuneVideo(AVCodecContext &video, const VideoShape &shape)
{
    const std::string name = shape.kind.videoEncoder;
    // At most two seconds between key frames, 120 pictures at 60 a second, which bounds how far a
    // player must decode after a jump.
    video.gop_size = shape.frameRate * 2;
    // At 1280x720 and 60 pictures a second the rate below comes to 5,529,600 bits a second. The
    // product is taken in 64 bits, as large shapes at high rates would overflow an int.
    if (name == "libvpx-vp9") {
        // About a tenth of a bit a pixel: sharp for the game's flat colours.
        video.bit_rate = std::int64_t{shape.width} * shape.height * shape.frameRate / 10;
        av_opt_set(video.priv_data, "deadline", "realtime", 0);
        av_opt_set(video.priv_data, "cpu-used", "8", 0);
        av_opt_set(video.priv_data, "row-mt", "1", 0);
        // No look-ahead: the encoder does not hold pictures back to see later ones.
        av_opt_set(video.priv_data, "lag-in-frames", "0", 0);
    } else if (name == "ffv1") {
        video.gop_size = shape.frameRate;
        // Slices and their checksums need version 3 of the FFV1 format, so the two options below
        // depend on this one.
        av_opt_set(video.priv_data, "level", "3", 0);
        av_opt_set(video.priv_data, "slices", "4", 0);
        av_opt_set(video.priv_data, "slicecrc", "1", 0);
    } else if (name == "libx264") {
        av_opt_set(video.priv_data, "preset", "veryfast", 0);
        // Constant quality, so no bit rate is set for x264.
        av_opt_set(video.priv_data, "crf", "20", 0);
    }
}

std::int64_t AudioBitRate(const VideoShape &shape)
{
    const std::string name = shape.kind.audioEncoder;
    // 0 sets no target: FLAC is lossless, and its size follows from the sound.
    return name == "libopus" ? 128000 : name == "aac" ? 160000 : 0;
}

}  // namespace

VideoEncoder::VideoEncoder() = default;
VideoEncoder::~VideoEncoder() = default;

// Records only the first problem, since later ones tend to follow from it, and returns false so
// that callers can return its result directly. A failed file write takes precedence over the
// caller's text, which would only speak of an I/O error.
bool VideoEncoder::Fail(const std::string &problem)
{
    if (problem_.empty())
        problem_ = codecs_ && !codecs_->fileProblem.empty() ? codecs_->fileProblem : problem;
    return false;
}

std::string MissingEncoder(const VideoKind &kind)
{
    for (const char *name : {kind.videoEncoder, kind.audioEncoder})
        if (avcodec_find_encoder_by_name(name) == nullptr)
            return name;
    return {};
}

// Each failure returns at once and leaves the half-built state in `codecs_`. The recorded problem
// keeps AddPicture, AddSamples and Finish from touching it, and the destructor frees it.
std::string VideoEncoder::Open(const VideoShape &shape, VideoFile &file)
{
    codecs_ = std::make_unique<Codecs>();
    Codecs &c = *codecs_;
    c.shape = shape;
    c.file = &file;
    const AVCodec *videoCodec = avcodec_find_encoder_by_name(shape.kind.videoEncoder);
    const AVCodec *audioCodec = avcodec_find_encoder_by_name(shape.kind.audioEncoder);
    if (videoCodec == nullptr || audioCodec == nullptr) {
        Fail(std::string("this FFmpeg has no ") + (videoCodec == nullptr ? shape.kind.videoEncoder : shape.kind.audioEncoder) +
             " encoder");
        return problem_;
    }
    int error = avformat_alloc_output_context2(&c.container, nullptr, shape.kind.container, nullptr);
    if (error < 0) {
        Fail(FfmpegError("the container cannot be made", error));
        return problem_;
    }
    // The same game makes the same bytes: no dates, no library versions.
    c.container->flags |= AVFMT_FLAG_BITEXACT | AVFMT_FLAG_CUSTOM_IO;

    c.video = avcodec_alloc_context3(videoCodec);
    c.audio = avcodec_alloc_context3(audioCodec);
    if (c.video == nullptr || c.audio == nullptr) {
        Fail("there is no memory for the encoders");
        return problem_;
    }
    c.video->width = shape.width;
    c.video->height = shape.height;
    // One tick is one picture, so timestamps simply count up by one.
    c.video->time_base = AVRational{1, shape.frameRate};
    c.video->framerate = AVRational{shape.frameRate, 1};
    // FFV1 keeps RGB, so not one colour is lost; the others take what players decode.
    const bool lossless = std::string(shape.kind.videoEncoder) == "ffv1";
    c.video->pix_fmt = FirstTaken(ffmpeg_versions::PixelFormats(videoCodec), {lossless ? AV_PIX_FMT_0RGB32 : AV_PIX_FMT_YUV420P},
                                  AV_PIX_FMT_NONE);
    c.video->thread_count = EncoderThreads;
    c.video->flags |= AV_CODEC_FLAG_BITEXACT;
    TuneVideo(*c.video, shape);

    c.audio->sample_rate = shape.sampleRate;
    av_channel_layout_default(&c.audio->ch_layout, SoundChannels);
    c.audio->sample_fmt = FirstTaken(ffmpeg_versions::SampleFormats(audioCodec), {AV_SAMPLE_FMT_FLT, AV_SAMPLE_FMT_S16},
                                     AV_SAMPLE_FMT_NONE);
    c.audio->time_base = AVRational{1, shape.sampleRate};
    c.audio->bit_rate = AudioBitRate(shape);
    c.audio->flags |= AV_CODEC_FLAG_BITEXACT;

    // Containers such as Matroska and MP4 store the codec's setup once in their own header instead
    // of in the stream. The encoders must be told before avcodec_open2, which is when they produce
    // it.
    const bool globalHeader = (c.container->oformat->flags & AVFMT_GLOBALHEADER) != 0;
    for (AVCodecContext *codec : {c.video, c.audio})
        if (globalHeader)
            codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if ((error = avcodec_open2(c.video, videoCodec, nullptr)) < 0 ||
        (error = avcodec_open2(c.audio, audioCodec, nullptr)) < 0) {
        Fail(FfmpegError("an encoder cannot start", error));
        return problem_;
    }

    c.videoStream = avformat_new_stream(c.container, nullptr);
    c.audioStream = avformat_new_stream(c.container, nullptr);
    if (c.videoStream == nullptr || c.audioStream == nullptr) {
        Fail("the container takes no streams");
        return problem_;
    }
    // Only a wish: avformat_write_header may choose another time base, which is why EncodeAndWrite
    // rescales every packet.
    c.videoStream->time_base = c.video->time_base;
    c.audioStream->time_base = c.audio->time_base;
    // Copied after the encoders are opened, because only then is their setup data filled in.
    if ((error = avcodec_parameters_from_context(c.videoStream->codecpar, c.video)) < 0 ||
        (error = avcodec_parameters_from_context(c.audioStream->codecpar, c.audio)) < 0) {
        Fail(FfmpegError("the streams cannot be described", error));
        return problem_;
    }

    // Allocated with av_malloc because FFmpeg may free or replace the buffer itself.
    auto *buffer = static_cast<unsigned char *>(av_malloc(FileBufferBytes));
    // The 1 makes the context a writing one. Without a seek callback the muxer knows it cannot go
    // back to fill in sizes or an index.
    if (buffer != nullptr)
        c.io = avio_alloc_context(buffer, FileBufferBytes, 1, &c, nullptr, WriteBytes,
                                  file.Seekable() ? SeekBytes : nullptr);
    if (c.io == nullptr) {
        av_free(buffer);
        Fail("there is no memory for the file's buffer");
        return problem_;
    }
    c.container->pb = c.io;

    // Whole blocks of the audio encoder's size; any size a block for one that takes any.
    const bool anyBlock = (c.audio->codec->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE) != 0;
    // The encoder sets `frame_size` when it opens, so it cannot be read earlier. FFmpeg's aac
    // gives 1024.
    c.block = c.audio->frame_size > 0 && !anyBlock ? c.audio->frame_size : 1024;
    c.blockSamples.resize(std::size_t(c.block) * SoundChannels);
    c.picture = av_frame_alloc();
    c.sound = av_frame_alloc();
    c.packet = av_packet_alloc();
    // Room for one second to begin with; the queue grows by itself when a write needs more.
    c.pending = av_audio_fifo_alloc(AV_SAMPLE_FMT_FLT, SoundChannels, shape.sampleRate);
    if (c.picture == nullptr || c.sound == nullptr || c.packet == nullptr || c.pending == nullptr) {
        Fail("there is no memory for the video");
        return problem_;
    }
    // av_frame_get_buffer works out the buffers from these fields, so they have to be set before
    // it is called.
    c.picture->format = c.video->pix_fmt;
    c.picture->width = shape.width;
    c.picture->height = shape.height;
    c.sound->format = c.audio->sample_fmt;
    c.sound->nb_samples = c.block;
    c.sound->sample_rate = c.audio->sample_rate;
    AVChannelLayout stereo{};
    av_channel_layout_default(&stereo, SoundChannels);
    // Rate and channel count are the same on both sides, so only the sample format changes and as
    // many samples come out as go in.
    swr_alloc_set_opts2(&c.converter, &c.audio->ch_layout, c.audio->sample_fmt, shape.sampleRate, &stereo,
                        AV_SAMPLE_FMT_FLT, shape.sampleRate, 0, nullptr);
    if (av_channel_layout_copy(&c.sound->ch_layout, &c.audio->ch_layout) < 0 || av_frame_get_buffer(c.picture, 0) < 0 ||
        av_frame_get_buffer(c.sound, 0) < 0 || c.converter == nullptr || swr_init(c.converter) < 0) {
        Fail("there is no memory for the video");
        return problem_;
    }
    if ((error = avformat_write_header(c.container, nullptr)) < 0) {
        Fail(FfmpegError("the video cannot be started", error));
        return problem_;
    }
    return {};
}

namespace {

// Hands one frame (null: the end) to the encoder and writes every packet
// it gives back; an FFmpeg error code, or 0.
int EncodeAndWrite(VideoEncoder::Codecs &c, AVCodecContext *codec, AVStream *stream, const AVFrame *frame)
{
    // One frame may yield no packet or several, so packets are taken until the encoder wants more
    // input (EAGAIN) or, after the null frame, has nothing left (EOF). Emptying it each time also
    // leaves it ready for the next frame.
    int error = avcodec_send_frame(codec, frame);
    if (error < 0)
        return error;
    for (;;) {
        error = avcodec_receive_packet(codec, c.packet);
        if (error == AVERROR(EAGAIN) || error == AVERROR_EOF)
            return 0;
        if (error < 0)
            return error;
        // From the encoder's ticks to the stream's: picture 3 at 60 a second becomes 50 in a
        // stream that counts milliseconds.
        av_packet_rescale_ts(c.packet, codec->time_base, stream->time_base);
        c.packet->stream_index = stream->index;
        // The muxer may hold packets back to order the two streams by time. It takes over the
        // packet's data and leaves the packet blank, so the same one serves for the next round.
        if ((error = av_interleaved_write_frame(c.container, c.packet)) < 0)
            return error;
    }
}

}  // namespace

namespace {

// The frame's black bars around `place` filled in; the planes' starts of
// `place` in `into`.
void PrepareFrame(AVFrame &frame, const PictureRect &place, std::uint8_t *into[4])
{
    const auto format = static_cast<AVPixelFormat>(frame.format);
    // The frame is reused, so the bars are painted again for every picture that does not cover it;
    // otherwise an earlier, larger picture would show through.
    if (place.width != frame.width || place.height != frame.height) {
        const ptrdiff_t lines[4] = {frame.linesize[0], frame.linesize[1], frame.linesize[2], frame.linesize[3]};
        av_image_fill_black(frame.data, lines, format, AVCOL_RANGE_MPEG, frame.width, frame.height);
    }
    const AVPixFmtDescriptor *description = av_pix_fmt_desc_get(format);
    int steps[4] = {};
    // Bytes from one pixel to the next in each plane: 1 in planar YUV, 4 in packed RGB.
    av_image_fill_max_pixsteps(steps, nullptr, description);
    for (int plane = 0; plane < 4; ++plane) {
        const bool colour = plane == 1 || plane == 2;  // a quarter as large in 4:2:0
        // For x = 160 in 4:2:0, the brightness plane starts 160 bytes in and the colour planes 80;
        // packed RGB starts 640 bytes in.
        const int x = colour ? place.x >> description->log2_chroma_w : place.x;
        const int y = colour ? place.y >> description->log2_chroma_h : place.y;
        into[plane] = frame.data[plane] == nullptr
                          ? nullptr
                          : frame.data[plane] + std::ptrdiff_t{y} * frame.linesize[plane] + std::ptrdiff_t{x} * steps[plane];
    }
}

}  // namespace

bool VideoEncoder::AddPicture(const VideoPicture &picture)
{
    if (!problem_.empty() || !codecs_)
        return false;
    Codecs &c = *codecs_;
    // A picture of another shape than the video's keeps its own, as large as
    // fits, with black bars where the shapes differ; one of another size is
    // scaled to fit; one of the video's size is only repacked, so no colour
    // changes.
    const PictureRect place = FitInside(picture.width, picture.height, c.shape.width, c.shape.height);
    // Gives back the same scaler while sizes and formats stay the same, otherwise frees it and
    // makes another, so the result must replace the old pointer.
    c.scaler = sws_getCachedContext(c.scaler, picture.width, picture.height, AV_PIX_FMT_RGBA, place.width,
                                    place.height, c.video->pix_fmt,
                                    SWS_BICUBIC | SWS_ACCURATE_RND | SWS_BITEXACT | SWS_FULL_CHR_H_INT, nullptr,
                                    nullptr, nullptr);
    // The encoder may still hold the previous picture's buffer; writing into it would change a
    // picture not yet encoded.
    if (c.scaler == nullptr || av_frame_make_writable(c.picture) < 0)
        return Fail("the picture cannot be converted");
    std::uint8_t *into[4] = {};
    PrepareFrame(*c.picture, place, into);
    // GL's rows run from the bottom up: start at the top one, step backwards.
    const int rowBytes = picture.width * 4;
    // Rows are taken as tightly packed. With 2 x 3 pixels a row is 8 bytes, so reading starts at
    // byte 16 and goes on to 8 and 0.
    const std::uint8_t *top = picture.rgba + std::size_t(picture.height - 1) * std::size_t(rowBytes);
    const int stride = -rowBytes;
    sws_scale(c.scaler, &top, &stride, 0, picture.height, into, c.picture->linesize);
    c.picture->pts = c.pictures++;
    const int error = EncodeAndWrite(c, c.video, c.videoStream, c.picture);
    return error < 0 ? Fail(FfmpegError("the picture cannot be encoded", error)) : true;
}

// Encodes queued sound in blocks of `block` sample frames and leaves a shorter rest for the next
// call. With `flush` the rest goes out too, which may happen only once, at the end.
bool VideoEncoder::EncodeAudioBlocks(bool flush)
{
    Codecs &c = *codecs_;
    const bool shortLast =
        (c.audio->codec->capabilities & (AV_CODEC_CAP_VARIABLE_FRAME_SIZE | AV_CODEC_CAP_SMALL_LAST_FRAME)) != 0;
    while (av_audio_fifo_size(c.pending) >= c.block || (flush && av_audio_fifo_size(c.pending) > 0)) {
        const int available = std::min(av_audio_fifo_size(c.pending), c.block);
        // An encoder that takes only whole blocks gets its last one filled with silence.
        const int length = available < c.block && !shortLast ? c.block : available;
        // Zeros first, so whatever the read does not cover is silent. With 300 frames left of
        // 1024, an encoder that takes a short last block gets 300, any other gets 1024 with 724 of
        // silence.
        std::fill(c.blockSamples.begin(), c.blockSamples.end(), 0.0f);
        void *data = c.blockSamples.data();
        av_audio_fifo_read(c.pending, &data, available);
        // The encoder may still hold the last block's buffer: then this gives a fresh one.
        if (av_frame_make_writable(c.sound) < 0)
            return Fail("there is no memory for the sound");
        // Set after the frame is made writable, since a fresh buffer is sized by the count the
        // frame had before, a whole block.
        c.sound->nb_samples = length;
        const std::uint8_t *in = reinterpret_cast<const std::uint8_t *>(c.blockSamples.data());
        if (swr_convert(c.converter, c.sound->data, length, &in, length) < 0)
            return Fail("the sound cannot be converted");
        c.sound->pts = c.samples;
        c.samples += length;
        const int error = EncodeAndWrite(c, c.audio, c.audioStream, c.sound);
        if (error < 0)
            return Fail(FfmpegError("the sound cannot be encoded", error));
    }
    return true;
}

bool VideoEncoder::AddSamples(const float *samples, std::size_t frames)
{
    if (!problem_.empty() || !codecs_)
        return false;
    // A second at a time into the queue, each encoded before the next, so
    // the queue stays small however many come.
    const std::size_t step = std::size_t(codecs_->shape.sampleRate);
    // At 48000 a second, 100000 frames go in as 48000, 48000 and 4000. Each frame is two floats,
    // hence the factor in the offset.
    for (std::size_t done = 0; done < frames; done += step) {
        // The queue's interface asks for pointers to non-const data but only reads from them here.
        void *data = const_cast<float *>(samples + done * SoundChannels);
        const int count = static_cast<int>(std::min(step, frames - done));
        if (av_audio_fifo_write(codecs_->pending, &data, count) < 0)
            return Fail("there is no memory for the sound");
        if (!EncodeAudioBlocks(false))
            return false;
    }
    return true;
}

bool VideoEncoder::Finish()
{
    if (!problem_.empty() || !codecs_)
        return false;
    Codecs &c = *codecs_;
    // The queued rest must reach the audio encoder before its null frame, after which it accepts
    // no more sound.
    if (!EncodeAudioBlocks(true))
        return false;
    int error = EncodeAndWrite(c, c.video, c.videoStream, nullptr);
    if (error >= 0)
        error = EncodeAndWrite(c, c.audio, c.audioStream, nullptr);
    // Writes out the packets the muxer still holds and ends the container, so both encoders must
    // be drained by now.
    if (error >= 0)
        error = av_write_trailer(c.container);
    if (error < 0)
        return Fail(FfmpegError("the video cannot be ended", error));
    // Up to a buffer of bytes may still wait in memory. avio_flush returns nothing, so a failure
    // of this last write shows only in the context's `error`.
    avio_flush(c.io);
    if (c.io->error < 0)
        return Fail(FfmpegError("the video cannot be written", c.io->error));
    return true;
}
