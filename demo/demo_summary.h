// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/run_outcome.h"
#include "demo/demo_format.h"

#include <string>

// The line every run with a demo prints on standard output when it ends:
// "demo: score 12, lost, 1834 frames, game time 61.234 s". A recording and
// its playbacks print the same line.
std::string SummaryLine(const DemoSummary &summary);

// What a demo holds of how a run ended.
DemoSummary SummaryOf(const RunOutcome &outcome);
