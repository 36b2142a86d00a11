// SPDX-License-Identifier: GPL-2.0-or-later
#include "assets/sound_resampler.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// How good a resampler is, by its name: twice its order, one more when not
// the fast kind; 0 for one that is not a band-limited sinc.
int Rank(const std::string &name)
{
    const std::string lower = Lower(name);
    // "23rd order sinc": the order leads the name.
    if (lower.find(" order sinc") == std::string::npos || !std::isdigit(static_cast<unsigned char>(lower[0])))
        return 0;
    const long order = std::min(std::strtol(lower.c_str(), nullptr, 10), 1000L);
    const bool fast = lower.find("fast") != std::string::npos;
    return 2 * static_cast<int>(order) + (fast ? 0 : 1);
}

}  // namespace

int BestBandLimitedResampler(const std::vector<std::string> &names)
{
    int best = -1;
    int bestRank = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int rank = Rank(names[i]);
        if (rank > bestRank) {
            best = static_cast<int>(i);
            bestRank = rank;
        }
    }
    return best;
}
