// SPDX-License-Identifier: GPL-2.0-or-later
#include "assets/bmp_scaling.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace {
bool IsPowerOfTwo(int size) { return size > 0 && (size & (size - 1)) == 0; }

// Calls add(j, overlap) for each of `from` source cells that the i-th of the
// target cells, `step` source cells long, covers, in source order.
template <typename Add>
void ForEachCovered(int i, double step, int from, Add add)
{
    const double begin = i * step, end = (i + 1) * step;
    for (int j = static_cast<int>(begin); j < from && j < end; ++j)
        add(j, std::fmin(end, j + 1.0) - std::fmax(begin, static_cast<double>(j)));
}

// One source row of `from` pixels resampled to `to` pixels, as floats.
void ResampleRow(const std::uint8_t *source, int from, float *target, int to)
{
    const double step = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i)
        for (std::size_t c = 0; c < 3; ++c) {
            double sum = 0;
            ForEachCovered(i, step, from, [&](int j, double overlap) { sum += overlap * source[static_cast<std::size_t>(j) * 3 + c]; });
            target[static_cast<std::size_t>(i) * 3 + c] = static_cast<float>(sum / step);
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

std::optional<BmpImage> ScaleToPowersOfTwo(const BmpImage &image)
{
    const int tw = NearestPowerOfTwo(image.width), th = NearestPowerOfTwo(image.height);
    const std::size_t sourceRow = static_cast<std::size_t>(image.width) * 3;
    const std::size_t targetRow = static_cast<std::size_t>(tw) * 3;
    BmpImage result;
    // Rows are resampled to the new width one at a time, each as the columns
    // of the target rows it covers need it, so no whole float copy is held.
    std::vector<float> wide;    // the last source row resampled to the new width
    std::vector<double> sums;   // the target row being averaged
    try {
        result.pixels.resize(targetRow * static_cast<std::size_t>(th));
        wide.resize(targetRow);
        sums.resize(targetRow);
    } catch (const std::bad_alloc &) {
        return std::nullopt;
    }
    result.width = tw;
    result.height = th;

    const double step = static_cast<double>(image.height) / th;
    int wideRow = -1;
    for (int row = 0; row < th; ++row) {
        std::fill(sums.begin(), sums.end(), 0.0);
        ForEachCovered(row, step, image.height, [&](int j, double overlap) {
            if (j != wideRow) {
                ResampleRow(&image.pixels[static_cast<std::size_t>(j) * sourceRow], image.width, wide.data(), tw);
                wideRow = j;
            }
            for (std::size_t k = 0; k < targetRow; ++k)
                sums[k] += overlap * wide[k];
        });
        std::uint8_t *out = &result.pixels[static_cast<std::size_t>(row) * targetRow];
        for (std::size_t k = 0; k < targetRow; ++k) {
            const float value = static_cast<float>(sums[k] / step);
            out[k] = static_cast<std::uint8_t>(std::lround(std::fmin(255.0f, std::fmax(0.0f, value))));
        }
    }
    return result;
}

std::optional<BmpImage> AtPowersOfTwo(BmpImage image)
{
    if (IsPowerOfTwo(image.width) && IsPowerOfTwo(image.height))
        return image;
    return ScaleToPowersOfTwo(image);
}
