// SPDX-License-Identifier: GPL-2.0-or-later
// Finds where sounds start in decoded sound: raw 32-bit floats, little-endian,
// interleaved, as `ffmpeg -f f32le` writes them.
//   sound_onsets RAW RATE CHANNELS   the time in ms (three decimals) of every
//                                    sample louder than 1/1000 after at least
//                                    2 ms of silence (below 1/10000)
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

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
    const long channels = std::atol(argv[3]);
    constexpr float Loud = 1e-3f;
    constexpr float Quiet = 1e-4f;
    const long silenceNeeded = rate * 2 / 1000;
    std::vector<float> frame(static_cast<std::size_t>(channels));
    long quietFor = silenceNeeded;  // the start counts as after silence
    for (long index = 0; std::fread(frame.data(), sizeof(float), frame.size(), file) == frame.size(); ++index) {
        float peak = 0;
        for (const float sample : frame)
            peak = std::fmax(peak, std::fabs(sample));
        if (peak > Loud && quietFor >= silenceNeeded)
            std::printf("%.3f\n", double(index) * 1000.0 / double(rate));
        quietFor = peak < Quiet ? quietFor + 1 : 0;
    }
    std::fclose(file);
    return 0;
}
