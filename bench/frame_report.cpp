// SPDX-License-Identifier: GPL-2.0-or-later
#include "bench/frame_report.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

// Gathers frame times over several rounds, prints them as rows and ratios, and judges whether two
// screenshots match. Add pools a round's times but keeps its median apart, and Lowest and Highest
// take from those medians the spread that PrintRow shows. ComparePictures counts differing pixels,
// and PrintPictureVerdict puts its result into words.
void Pooled::Add(const Intervals &round)
{
    wall.insert(wall.end(), round.wallMs.begin(), round.wallMs.end());
    cpu.insert(cpu.end(), round.cpuMs.begin(), round.cpuMs.end());
    thread.insert(thread.end(), round.threadMs.begin(), round.threadMs.end());
    roundMedians.push_back(Median(round.wallMs));
}

double Pooled::Lowest() const
{
    // With no rounds there is no element to dereference, so 0 stands in.
    return roundMedians.empty() ? 0.0 : *std::min_element(roundMedians.begin(), roundMedians.end());
}

double Pooled::Highest() const
{
    return roundMedians.empty() ? 0.0 : *std::max_element(roundMedians.begin(), roundMedians.end());
}

std::string LoadAverage()
{
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    // Only the first three fields are wanted; if the file cannot be opened the strings stay empty.
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

void PrintRow(const char *name, const Pooled &times)
{
    std::printf("  %-10s median %7.3f ms  p95 %7.3f ms  (rounds %7.3f-%7.3f)  processor %7.3f ms  game thread %6.3f ms\n",
                name, Median(times.wall), Percentile(times.wall, 0.95), times.Lowest(), times.Highest(),
                Median(times.cpu), Median(times.thread));
}

void PrintRatio(const char *name, const Pooled &a, const Pooled &b)
{
    // Above 1 means `a` took longer: medians of 12 and 8 ms print 1.50.
    std::printf("  %-22s median %5.2f  p95 %5.2f  processor %5.2f  game thread %5.2f\n", name,
                Median(a.wall) / Median(b.wall), Percentile(a.wall, 0.95) / Percentile(b.wall, 0.95),
                Median(a.cpu) / Median(b.cpu), Median(a.thread) / Median(b.thread));
}

PictureComparison ComparePictures(const std::string &first, const std::string &second)
{
    constexpr std::size_t HeaderBytes = 54;  // rows of the sizes measured need no padding
    std::ifstream a(first, std::ios::binary), b(second, std::ios::binary);
    const std::vector<char> bytesA{std::istreambuf_iterator<char>(a), {}};
    const std::vector<char> bytesB{std::istreambuf_iterator<char>(b), {}};
    PictureComparison comparison;
    // A file that cannot be opened reads as empty and ends here too, keeping the -1 that means no
    // comparison.
    if (bytesA.size() != bytesB.size() || bytesA.size() <= HeaderBytes)
        return comparison;
    comparison.different = 0;
    long drawn = 0;
    long pixels = 0;
    // Three bytes a pixel. The bound keeps the whole pixel inside the file: 60 bytes hold two, at
    // 54 and 57.
    for (std::size_t i = HeaderBytes; i + 2 < bytesA.size(); i += 3, ++pixels) {
        if (!std::equal(&bytesA[i], &bytesA[i] + 3, &bytesB[i]))
            ++comparison.different;
        if (bytesA[i] != 0 || bytesA[i + 1] != 0 || bytesA[i + 2] != 0)
            ++drawn;
    }
    comparison.drawnShare = static_cast<double>(drawn) / static_cast<double>(pixels);
    return comparison;
}

void PrintPictureVerdict(const PictureComparison &pictures)
{
    if (pictures.different < 0)
        std::printf("  the pictures of the game and the retained frame could not be read back\n");
    else if (pictures.drawnShare < 0.5)
        std::printf("  the game's picture is mostly black: the scene was not drawn\n");
    else if (pictures.different == 0)
        std::printf("  one frame more of each, the game's and the retained: the same picture\n");
    else
        std::printf("  one frame more of each, the game's and the retained: %ld pixels differ\n", pictures.different);
}
