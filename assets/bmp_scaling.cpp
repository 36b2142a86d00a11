#include "assets/bmp_scaling.h"

#include <cmath>
#include <cstddef>

namespace {
bool IsPowerOfTwo(int size) { return size > 0 && (size & (size - 1)) == 0; }

// Resamples `from` values spaced `stride` apart into `to` values, each the
// average of the stretch of the source it covers.
void Resample(const float *source, int from, float *target, int to, std::size_t stride)
{
    const double step = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        const double begin = i * step, end = (i + 1) * step;
        double sum = 0;
        for (int j = static_cast<int>(begin); j < from && j < end; ++j) {
            const double overlap = std::fmin(end, j + 1.0) - std::fmax(begin, static_cast<double>(j));
            sum += overlap * source[static_cast<std::size_t>(j) * stride];
        }
        target[static_cast<std::size_t>(i) * stride] = static_cast<float>(sum / step);
    }
}
}  // namespace

int NearestPowerOfTwo(int size)
{
    int power = 1;
    while (size > 3) {
        size >>= 1;
        power <<= 1;
    }
    return size == 3 ? power * 4 : power * size;
}

bool HasPowerOfTwoSides(const BmpImage &image)
{
    return IsPowerOfTwo(image.width) && IsPowerOfTwo(image.height);
}

BmpImage ScaleToPowersOfTwo(const BmpImage &image)
{
    const std::size_t w = static_cast<std::size_t>(image.width), h = static_cast<std::size_t>(image.height);
    const std::size_t tw = static_cast<std::size_t>(NearestPowerOfTwo(image.width));
    const std::size_t th = static_cast<std::size_t>(NearestPowerOfTwo(image.height));

    const std::vector<float> source(image.pixels.begin(), image.pixels.end());
    std::vector<float> wide(h * tw * 3);  // rows resampled to the new width
    for (std::size_t row = 0; row < h; ++row)
        for (std::size_t c = 0; c < 3; ++c)
            Resample(&source[row * w * 3 + c], image.width, &wide[row * tw * 3 + c], static_cast<int>(tw), 3);
    std::vector<float> scaled(th * tw * 3);  // then the columns to the new height
    for (std::size_t column = 0; column < tw * 3; ++column)
        Resample(&wide[column], image.height, &scaled[column], static_cast<int>(th), tw * 3);

    BmpImage result;
    result.width = static_cast<std::int32_t>(tw);
    result.height = static_cast<std::int32_t>(th);
    result.pixels.resize(scaled.size());
    for (std::size_t i = 0; i < scaled.size(); ++i)
        result.pixels[i] = static_cast<std::uint8_t>(std::lround(std::fmin(255.0f, std::fmax(0.0f, scaled[i]))));
    return result;
}
