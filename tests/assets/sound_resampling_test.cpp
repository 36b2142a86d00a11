// SPDX-License-Identifier: GPL-2.0-or-later
// The game's 22,050 Hz sounds played on a 48 kHz device: resampling must not
// leave images of a sound above its own band. The device's own default
// resampler is set to the crudest one (point), so only sources that choose a
// band-limited resampler themselves play clean.
#include "assets/sound_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <complex>
#include <thread>
#include <vector>

#include "tests/assets/test_files.h"
#include "tests/assets/wave_mix.h"

namespace {
using namespace std::chrono_literals;

constexpr std::uint32_t SoundRate = 22050;
constexpr std::uint32_t DeviceRate = 48000;
constexpr double ToneHz = 1000;
constexpr double BandEdgeHz = 11500;  // just above the sound's own band (11,025 Hz)
constexpr std::size_t FftSize = 16384;

// `ms` of a sine at `hz` in the game's layout: 8-bit mono.
std::vector<std::uint8_t> SineWav(double hz, int ms, double level)
{
    const std::size_t frames = SoundRate * static_cast<std::size_t>(ms) / 1000;
    std::vector<std::uint8_t> samples;
    for (std::size_t i = 0; i < frames; ++i)
        samples.push_back(static_cast<std::uint8_t>(
            std::lround(128 + 127 * level * std::sin(2 * M_PI * hz * static_cast<double>(i) / SoundRate))));
    return PcmWav(1, SoundRate, 8, samples);
}

// In-place radix-2 FFT; the size is a power of two.
void Fft(std::vector<std::complex<double>> &x)
{
    const std::size_t n = x.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(x[i], x[j]);
    }
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2 * M_PI / static_cast<double>(length));
        for (std::size_t start = 0; start < n; start += length) {
            std::complex<double> w = 1;
            for (std::size_t k = 0; k < length / 2; ++k, w *= step) {
                const std::complex<double> even = x[start + k], odd = w * x[start + k + length / 2];
                x[start + k] = even + odd;
                x[start + k + length / 2] = even - odd;
            }
        }
    }
}

// Magnitudes of the bins 0 .. size/2 of `samples` under a four-term
// Blackman-Harris window, whose side lobes (-92 dB) keep the tone's own
// leakage far below what is looked for.
std::vector<double> Spectrum(const std::vector<float> &samples)
{
    std::vector<std::complex<double>> x(samples.size());
    const double n = static_cast<double>(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = 2 * M_PI * static_cast<double>(i) / n;
        const double window = 0.35875 - 0.48829 * std::cos(t) + 0.14128 * std::cos(2 * t) - 0.01168 * std::cos(3 * t);
        x[i] = samples[i] * window;
    }
    Fft(x);
    std::vector<double> magnitudes(samples.size() / 2 + 1);
    for (std::size_t i = 0; i < magnitudes.size(); ++i)
        magnitudes[i] = std::abs(x[i]);
    return magnitudes;
}

double Decibels(double ratio)
{
    return 20 * std::log10(ratio);
}
}  // namespace

TEST(SoundResampling, ASoundAtHalfTheDeviceRateLeavesNoImageAboveItsBand)
{
    const std::string mix = UseWaveOutputFileAt(DeviceRate, "point");
    const TempDir dir;
    {
        SoundBank bank;
        bank.LoadSound(dir.Write("tone.wav", SineWav(ToneHz, 1500, 0.8)).c_str(), 1);
        ASSERT_TRUE(bank.HasSound(0));
        bank.Play(0, false);
        std::this_thread::sleep_for(1700ms);
    }
    const std::vector<float> samples = MixSamples(mix);
    // The middle of the tone, clear of the clicks where it starts and stops.
    const auto loud = [](float s) { return std::fabs(s) > 0.1f; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    ASSERT_GE(last - first, static_cast<std::ptrdiff_t>(FftSize + DeviceRate / 5)) << "the tone was not heard whole";
    const auto middle = first + (last - first - static_cast<std::ptrdiff_t>(FftSize)) / 2;
    const std::vector<double> spectrum = Spectrum(std::vector<float>(middle, middle + FftSize));

    const double binHz = static_cast<double>(DeviceRate) / FftSize;
    const double tone = *std::max_element(spectrum.begin(), spectrum.end());
    const auto toneBin = std::max_element(spectrum.begin(), spectrum.end()) - spectrum.begin();
    EXPECT_NEAR(static_cast<double>(toneBin) * binHz, ToneHz, 2 * binHz) << "the tone is not the loudest";
    const auto edge = spectrum.begin() + static_cast<std::ptrdiff_t>(std::ceil(BandEdgeHz / binHz));
    const auto image = std::max_element(edge, spectrum.end());
    const double imageHz = static_cast<double>(image - spectrum.begin()) * binHz;
    EXPECT_LT(Decibels(*image / tone), -40.0) << "the loudest component above " << BandEdgeHz << " Hz, at "
                                               << imageHz << " Hz, is " << Decibels(*image / tone)
                                               << " dB from the tone";
    std::printf("loudest component above %.0f Hz: %.0f Hz at %.1f dB from the tone\n", BandEdgeHz, imageHz,
                Decibels(*image / tone));
}
