// SPDX-License-Identifier: GPL-2.0-or-later
#include "assets/sound_loopback.h"
#include "assets/sound_library_noise.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

namespace {

// The loopback that is alive, and the device that plays into it. Process-wide
// because the sound bank opens its device long after the video's run made the
// loopback, and knows nothing of videos.
struct LoopbackState {
    bool alive = false;
    ALCdevice *device = nullptr;
    bool failed = false;  // a device was to play into it and could not
};
LoopbackState Loopback;

// Floats, so the library adds no dither noise: the same game gives the same samples.
constexpr ALCint Attributes[] = {
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
    ALC_FREQUENCY,            SoundLoopback::SampleRate, 0};

// The extension's functions are asked for, not linked.
template <typename Function>
Function Extension(ALCdevice *device, const char *name)
{
    return reinterpret_cast<Function>(alcGetProcAddress(device, name));
}

}  // namespace

SoundLoopback::SoundLoopback()
{
    QuietSoundLibraries();
    Loopback = LoopbackState{};
    Loopback.alive = true;
}

SoundLoopback::~SoundLoopback()
{
    Loopback.alive = false;
}

bool SoundLoopback::Failed() const
{
    return Loopback.failed;
}

bool SoundLoopback::Available() const
{
    return alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") == ALC_TRUE;
}

void SoundLoopback::Render(float *out, std::size_t frames)
{
    const auto render = Loopback.device != nullptr
                            ? Extension<LPALCRENDERSAMPLESSOFT>(Loopback.device, "alcRenderSamplesSOFT")
                            : nullptr;
    if (render == nullptr) {
        std::fill(out, out + frames * Channels, 0.0f);
        return;
    }
    render(Loopback.device, out, static_cast<ALCsizei>(frames));
}

bool LoopbackLives()
{
    return Loopback.alive;
}

void *OpenLoopbackDevice()
{
    Loopback.failed = true;
    if (!Loopback.alive || alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE)
        return nullptr;
    const auto open = Extension<LPALCLOOPBACKOPENDEVICESOFT>(nullptr, "alcLoopbackOpenDeviceSOFT");
    const auto supported = Extension<LPALCISRENDERFORMATSUPPORTEDSOFT>(nullptr, "alcIsRenderFormatSupportedSOFT");
    if (open == nullptr || supported == nullptr)
        return nullptr;
    ALCdevice *device = open(nullptr);
    if (device == nullptr)
        return nullptr;
    if (supported(device, SoundLoopback::SampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT) != ALC_TRUE) {
        alcCloseDevice(device);
        return nullptr;
    }
    Loopback.device = device;
    Loopback.failed = false;
    return device;
}

void LoopbackFailed()
{
    Loopback.failed = true;
}

const int *LoopbackContextAttributes()
{
    return Attributes;
}

void LoopbackDeviceCloses(void *device)
{
    if (device == Loopback.device)
        Loopback.device = nullptr;
}
