// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <string>
#include <vector>

// Which of the sound device's resamplers the sources use. Pure logic.

// The best band-limited sinc resampler among `names` (the device's
// resamplers in its own numbering, such as "Linear", "11th order Sinc",
// "23rd order Sinc (fast)"): the highest order, and at equal order the one
// not marked fast. -1 when none is band-limited; point, linear, cubic and
// the short "4-point Sinc" kind all leave images of the sound above half its
// sample rate.
int BestBandLimitedResampler(const std::vector<std::string> &names);
