#include <AL/al.h>
#include <AL/alc.h>

#include "assets/sound_device.h"

namespace {
ALCdevice *Device(void *device) { return static_cast<ALCdevice *>(device); }
ALCcontext *Context(void *context) { return static_cast<ALCcontext *>(context); }

ALenum AlFormat(const WavFormat &format)
{
    if (format.channels == 2)
        return format.bitsPerSample == 16 ? AL_FORMAT_STEREO16 : AL_FORMAT_STEREO8;
    return format.bitsPerSample == 16 ? AL_FORMAT_MONO16 : AL_FORMAT_MONO8;
}
}  // namespace

SoundDevice::SoundDevice()
{
    ALCdevice *device = alcOpenDevice(nullptr);
    if (device == nullptr)
        return;
    ALCcontext *context = alcCreateContext(device, nullptr);
    if (context == nullptr) {
        alcCloseDevice(device);
        return;
    }
    device_ = device;
    context_ = context;
    MakeCurrent();
}

SoundDevice::~SoundDevice()
{
    if (!IsOpen())
        return;
    if (alcGetCurrentContext() == Context(context_))
        alcMakeContextCurrent(nullptr);
    alcDestroyContext(Context(context_));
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
    return alGetError() == AL_NO_ERROR ? source : 0;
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

void SoundDevice::Stop(std::uint32_t source)
{
    if (source == 0 || !MakeCurrent())
        return;
    alSourceStop(source);
    alSourceRewind(source);
}
