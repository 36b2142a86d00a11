// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/assets/wave_mix.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "tests/assets/test_files.h"

namespace {
// Writes an audio configuration whose output goes to a WAV file, builds PCM input sounds, and
// turns the finished mix back into samples, a peak or runs of equal loudness. The configuration
// functions share one file in the process folder, so the one that wrote last decides what the
// library finds. Call one before the library first reads its settings, play and close the device,
// then listen. Reading goes through MixSamples, which throws when the mix is absent or in another
// layout.
constexpr std::uint32_t MixRate = 22050;
constexpr int WindowMs = 10;

// Lives as long as the process: the configuration and the mix are kept there.
const TempDir &ProcessDir()
{
    static const TempDir dir;
    return dir;
}

// The text in general lands before the [wave] heading, so its lines count as general settings.
// Both text arguments must end their own lines with a newline.
void UseConfiguration(const std::string &waveSection, std::uint32_t rate = MixRate, const std::string &general = "")
{
    const std::string conf = ProcessDir().Path() + "/alsoft.conf";
    // The unnamed stream is destroyed at the end of this statement, so the text is flushed and
    // closed before the variable names the file.
    std::ofstream(conf) << "[general]\ndrivers = wave\nchannels = mono\nsample-type = float32\nfrequency = "
                        << rate << "\n" << general << "[wave]\n" << waveSection;
    setenv("ALSOFT_CONF", conf.c_str(), 1);
}

std::string MixFile()
{
    return ProcessDir().Path() + "/mix.wav";
}

// Reads a little-endian number: the hex bytes 22 56 00 00 give 22050. The caller makes sure that
// four bytes exist at the offset.
std::uint32_t U32(const std::vector<std::uint8_t> &b, std::size_t at)
{
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t{b[at + 3]} << 24);
}

Level Classify(float peak)
{
    return peak < 0.05f ? Level::Silent : peak < 0.5f ? Level::Soft : Level::Loud;
}
}  // namespace

// The float samples of the mix's "data" chunk, up to the end of the file
// (the writer fills in the chunk size only when it closes).
std::vector<float> MixSamples(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened reads as no bytes and ends here too. The size is tested first
    // so that the comparison has four bytes to read.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0)
        throw std::runtime_error("no mix written at " + path);
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = U32(bytes, at + 4);
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0) {
            // Offsets count from the chunk's name: 8 bytes of header, then the channel count at 2
            // and the sample width at 14. The low byte of each is enough for the values accepted.
            const unsigned channels = bytes[at + 10], bits = bytes[at + 22];
            if (channels != 1 || bits != 32)
                throw std::runtime_error("the mix is not mono 32-bit float");
        }
        if (std::memcmp(&bytes[at], "data", 4) == 0) {
            // The length comes from the bytes present, and the division drops a sample only partly
            // written: 4003 bytes give 1000 samples.
            std::vector<float> samples((bytes.size() - at - 8) / 4);
            std::memcpy(samples.data(), &bytes[at + 8], samples.size() * 4);
            return samples;
        }
        // Chunks start at even offsets, so an odd size is followed by a pad byte: a size of 5
        // moves on by 14.
        at += 8 + size + (size & 1);
    }
    throw std::runtime_error("the mix has no data chunk");
}

const std::string &UseWaveOutputFile()
{
    // The static runs the lambda on the first call only; later calls return the path without
    // writing the configuration again.
    static const std::string path = [] {
        UseConfiguration("file = " + MixFile() + "\n");
        return MixFile();
    }();
    return path;
}

const std::string &UseWaveOutputFileAt(std::uint32_t rate, const char *resampler)
{
    // Only the first call's rate and resampler are written; later calls get the same path whatever
    // they pass.
    static const std::string path = [&] {
        UseConfiguration("file = " + MixFile() + "\n", rate, std::string("resampler = ") + resampler + "\n");
        return MixFile();
    }();
    return path;
}

void UseWaveOutputWithoutFile()
{
    UseConfiguration("");
}

std::vector<std::uint8_t> PcmWav(unsigned channels, std::uint32_t rate, unsigned bits,
                                 const std::vector<std::uint8_t> &samples)
{
    const unsigned align = channels * bits / 8;
    ByteWriter w;
    // 36 is 4 bytes of WAVE, 24 of the format chunk and 8 of the data header. Five sample bytes
    // make it 42 with the pad, while the data chunk still states 5.
    w.Text("RIFF").U32(static_cast<std::uint32_t>(36 + samples.size() + samples.size() % 2)).Text("WAVE");
    w.Text("fmt ").U32(16).U16(1).U16(channels).U32(rate).U32(rate * align).U16(align).U16(bits);
    w.Text("data").U32(static_cast<std::uint32_t>(samples.size())).Raw(samples);
    if (samples.size() % 2 == 1)
        w.U8(0);
    return w.bytes;
}

std::vector<std::uint8_t> Tone(unsigned channels, std::uint32_t rate, unsigned bits, int ms, double level)
{
    const std::size_t frames = rate * static_cast<std::size_t>(ms) / 1000;
    // Whole frames: 22050 gives 25 up and 25 down, which is 441 Hz. The rate must be at least 882,
    // or the division below is by zero.
    const std::size_t halfPeriod = rate / 882;  // about 441 Hz
    ByteWriter w;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double value = (frame / halfPeriod) % 2 == 0 ? level : -level;
        for (unsigned channel = 0; channel < channels; ++channel) {
            // 8-bit WAV samples are unsigned around 128, so full scale swings between 255 and 1;
            // 16-bit ones are signed and swing between 32767 and -32767.
            if (bits == 8)
                w.U8(static_cast<unsigned>(std::lround(128 + 127 * value)));
            else
                w.U16(static_cast<std::uint16_t>(std::lround(32767 * value)));
        }
    }
    return w.bytes;
}

std::vector<Stretch> ListenTo(const std::string &path)
{
    const std::vector<float> samples = MixSamples(path);
    // 220 samples at MixRate. A remainder shorter than a window at the end of the mix is not
    // classed.
    const std::size_t window = MixRate * WindowMs / 1000;
    std::vector<Stretch> stretches;
    for (std::size_t start = 0; start + window <= samples.size(); start += window) {
        float peak = 0;
        for (std::size_t i = start; i < start + window; ++i)
            peak = std::fmax(peak, std::fabs(samples[i]));
        const Level level = Classify(peak);
        if (!stretches.empty() && stretches.back().level == level)
            stretches.back().ms += WindowMs;
        else
            stretches.push_back({level, WindowMs});
    }
    // A window across an edge may class as the level between: give it to its neighbour.
    std::vector<Stretch> joined;
    // Loud 200, soft 10, silent 50 becomes loud 210, silent 50. The level test is needed again
    // because absorbing a short run can bring two equal levels together. A short first run stays,
    // having nothing before it.
    for (const Stretch &s : stretches) {
        if (!joined.empty() && (s.ms == WindowMs || joined.back().level == s.level))
            joined.back().ms += s.ms;
        else
            joined.push_back(s);
    }
    // Trimming comes after joining, so a soft window between the opening silence and the first
    // sound goes with that silence. A mix silent throughout leaves an empty list.
    while (!joined.empty() && joined.front().level == Level::Silent)
        joined.erase(joined.begin());
    while (!joined.empty() && joined.back().level == Level::Silent)
        joined.pop_back();
    return joined;
}

std::string Describe(const std::vector<Stretch> &stretches)
{
    std::string text;
    for (const Stretch &s : stretches) {
        if (!text.empty())
            text += ", ";
        text += s.level == Level::Loud ? "loud " : s.level == Level::Soft ? "soft " : "silent ";
        text += std::to_string(s.ms) + " ms";
    }
    return text.empty() ? "nothing" : text;
}

float PeakOf(const std::string &path)
{
    float peak = 0;
    for (const float sample : MixSamples(path))
        peak = std::fmax(peak, std::fabs(sample));
    return peak;
}
