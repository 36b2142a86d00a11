// SPDX-License-Identifier: GPL-2.0-or-later
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdio>
#include <string>
#include <vector>

#include "assets/sound_device.h"
#include "assets/sound_library_noise.h"
#include "assets/sound_loopback.h"
#include "assets/sound_resampler.h"

namespace {
ALCdevice *Device(void *device) { return static_cast<ALCdevice *>(device); }
ALCcontext *Context(void *context) { return static_cast<ALCcontext *>(context); }

ALenum AlFormat(const WavFormat &format)
{
    if (format.channels == 2)
        return format.bitsPerSample == 16 ? AL_FORMAT_STEREO16 : AL_FORMAT_STEREO8;
    return format.bitsPerSample == 16 ? AL_FORMAT_MONO16 : AL_FORMAT_MONO8;
}

// The resampler the current context's sources are to use; -1 for its
// default, where it offers no choice. The default (linear in OpenAL Soft)
// leaves images above 11 kHz of the game's 22,050 Hz sounds at 44.1 or
// 48 kHz.
int ChooseResampler()
{
    if (alIsExtensionPresent("AL_SOFT_source_resampler") != AL_TRUE)
        return -1;
    // An extension's functions are asked for, not linked.
    const auto nameOf = reinterpret_cast<LPALGETSTRINGISOFT>(alGetProcAddress("alGetStringiSOFT"));
    if (nameOf == nullptr)
        return -1;
    std::vector<std::string> names;
    const ALint count = alGetInteger(AL_NUM_RESAMPLERS_SOFT);
    for (ALint i = 0; i < count; ++i) {
        const ALchar *name = nameOf(AL_RESAMPLER_NAME_SOFT, i);
        names.emplace_back(name != nullptr ? name : "");
    }
    return BestBandLimitedResampler(names);
}
// The one line a player meets instead of the sound libraries' own; ALSA's
// first complaint says best why (no card, or none free).
void PlayingSilent(const char *otherwise)
{
    const std::string complaint = FirstSoundLibraryComplaint();
    const std::string why = complaint.empty() ? otherwise : "ALSA: " + complaint;
    std::fprintf(stderr, "vantrel: no sound device (%s); playing silent\n", why.c_str());
}
}  // namespace

SoundDevice::SoundDevice()
{
    // A video's loopback, when one lives, takes the sound instead of the
    // speakers; when it cannot, the game plays nowhere, never out loud.
    QuietSoundLibraries();
    const bool loopback = LoopbackLives();
    ALCdevice *device = loopback ? static_cast<ALCdevice *>(OpenLoopbackDevice()) : alcOpenDevice(nullptr);
    if (device == nullptr) {
        if (!loopback)
            PlayingSilent("OpenAL Soft could open none");
        return;
    }
    ALCcontext *context = alcCreateContext(device, loopback ? LoopbackContextAttributes() : nullptr);
    if (context == nullptr) {
        if (loopback)
            LoopbackFailed();
        else
            PlayingSilent("OpenAL Soft could not play on it");
        LoopbackDeviceCloses(device);
        alcCloseDevice(device);
        return;
    }
    device_ = device;
    context_ = context;
    if (MakeCurrent())
        resampler_ = ChooseResampler();
}

SoundDevice::~SoundDevice()
{
    if (!IsOpen())
        return;
    if (alcGetCurrentContext() == Context(context_))
        alcMakeContextCurrent(nullptr);
    alcDestroyContext(Context(context_));
    LoopbackDeviceCloses(device_);
    alcCloseDevice(Device(device_));
}

// Each device has its own context; the calls below act on the current one.
bool SoundDevice::MakeCurrent() const
{
    if (!IsOpen())
        return false;
    return alcGetCurrentContext() == Context(context_) || alcMakeContextCurrent(Context(context_)) == ALC_TRUE;
}

std::uint32_t SoundDevice::CreateBuffer()
{
    if (!MakeCurrent())
        return 0;
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    return alGetError() == AL_NO_ERROR ? buffer : 0;
}

bool SoundDevice::FillBuffer(std::uint32_t buffer, const WavFormat &format, const std::uint8_t *samples,
                             std::size_t bytes)
{
    if (buffer == 0 || !MakeCurrent())
        return false;
    const std::size_t frameBytes = std::size_t{format.channels} * (format.bitsPerSample / 8u);
    const std::size_t wholeFrames = bytes - bytes % frameBytes;
    if (wholeFrames == 0)
        return false;
    alGetError();
    alBufferData(buffer, AlFormat(format), samples, static_cast<ALsizei>(wholeFrames),
                 static_cast<ALsizei>(format.sampleRate));
    return alGetError() == AL_NO_ERROR;
}

void SoundDevice::DeleteBuffer(std::uint32_t buffer)
{
    if (buffer != 0 && MakeCurrent())
        alDeleteBuffers(1, &buffer);
}

std::uint32_t SoundDevice::CreateSource()
{
    if (!MakeCurrent())
        return 0;
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR)
        return 0;
    if (resampler_ >= 0)
        alSourcei(source, AL_SOURCE_RESAMPLER_SOFT, resampler_);
    return source;
}

void SoundDevice::SetGain(std::uint32_t source, float gain)
{
    if (source != 0 && MakeCurrent())
        alSourcef(source, AL_GAIN, gain);
}

bool SoundDevice::SetSourceBuffer(std::uint32_t source, std::uint32_t buffer)
{
    if (source == 0 || buffer == 0 || !MakeCurrent())
        return false;
    alGetError();
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    return alGetError() == AL_NO_ERROR;
}

void SoundDevice::DeleteSource(std::uint32_t source)
{
    if (source != 0 && MakeCurrent())
        alDeleteSources(1, &source);
}

bool SoundDevice::IsPlaying(std::uint32_t source) const
{
    if (source == 0 || !MakeCurrent())
        return false;
    ALint state = AL_INITIAL;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void SoundDevice::Play(std::uint32_t source, bool looping)
{
    if (source == 0 || !MakeCurrent())
        return;
    alSourcei(source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
    // alSourcePlay restarts a playing source from its start; the game asks
    // for a sound every frame and expects it to go on.
    if (IsPlaying(source))
        return;
    // A source that played to its end is stopped at the end; playing it
    // again starts from the beginning, as does one rewound by Stop.
    alSourcePlay(source);
}

void SoundDevice::PlayFrom(std::uint32_t source, bool looping, double frame)
{
    if (source == 0 || !MakeCurrent())
        return;
    alSourceRewind(source);
    alSourcei(source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
    // Set on a rewound source, the offset is where the next play starts.
    alSourcef(source, AL_SAMPLE_OFFSET, static_cast<ALfloat>(frame));
    alSourcePlay(source);
}

void SoundDevice::Stop(std::uint32_t source)
{
    if (source == 0 || !MakeCurrent())
        return;
    alSourceStop(source);
    alSourceRewind(source);
}
