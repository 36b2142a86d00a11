// SPDX-License-Identifier: GPL-2.0-or-later
// Finds where sounds start in decoded sound: raw 32-bit floats, little-endian,
// interleaved, as `ffmpeg -f f32le` writes them.
//   sound_onsets RAW RATE CHANNELS   the time in ms (three decimals) at which
//                                    each burst begins
// A burst is a sample above 1/10 with none in the 100 ms before it; it
// begins at the first sample above the noise floor (1/10000) after the last
// 2 ms of silence before it, so a sound that swells in is timed from its
// first trace, not its peak.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr float Loud = 0.1f;
constexpr float Floor = 1e-4f;

}  // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fputs("usage: sound_onsets RAW RATE CHANNELS\n", stderr);
        return 2;
    }
    std::FILE *file = std::fopen(argv[1], "rb");
    if (file == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    const long rate = std::atol(argv[2]);
    const std::size_t channels = std::strtoul(argv[3], nullptr, 10);
    // The loudest channel of each sample frame.
    std::vector<float> peaks;
    std::vector<float> frame(channels);
    while (std::fread(frame.data(), sizeof(float), channels, file) == channels) {
        float peak = 0;
        for (const float sample : frame)
            peak = std::fmax(peak, std::fabs(sample));
        peaks.push_back(peak);
    }
    std::fclose(file);

    const auto silence = static_cast<std::size_t>(rate * 2 / 1000);
    const auto calm = static_cast<std::size_t>(rate / 10);
    std::size_t lastLoud = 0;
    bool heardLoud = false;
    for (std::size_t i = 0; i < peaks.size(); ++i) {
        if (peaks[i] <= Loud)
            continue;
        const bool burst = !heardLoud || i - lastLoud > calm;
        heardLoud = true;
        lastLoud = i;
        if (!burst)
            continue;
        // Back to the last stretch of silence, then forward to the first trace.
        std::size_t quiet = 0;
        std::size_t start = i;
        while (start > 0 && quiet < silence) {
            --start;
            quiet = peaks[start] < Floor ? quiet + 1 : 0;
        }
        while (start < i && peaks[start] < Floor)
            ++start;
        std::printf("%.3f\n", double(start) * 1000.0 / double(rate));
    }
    return 0;
}
