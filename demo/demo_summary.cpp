// SPDX-License-Identifier: GPL-2.0-or-later
#include "demo/demo_summary.h"

#include <cstdio>

namespace {
// Quit leaves the switch, so it shares the fallback word with a value outside the enumeration.
const char *EndingWord(Ending ending)
{
    switch (ending) {
    case Ending::Won: return "won";
    case Ending::Lost: return "lost";
    case Ending::Quit: break;
    }
    return "quit";
}
}  // namespace

// Splits the milliseconds with integer arithmetic and pads the remainder to three digits: 5007
// gives 5 and 7, printed as "5.007".
std::string SummaryLine(const DemoSummary &summary)
{
    char line[128];
    std::snprintf(line, sizeof line, "demo: score %d, %s, %u frames, game time %u.%03u s", summary.score,
                  EndingWord(summary.ending), summary.frames, summary.gameMilliseconds / 1000,
                  summary.gameMilliseconds % 1000);
    return line;
}

DemoSummary SummaryOf(const RunOutcome &outcome)
{
    return {outcome.score, outcome.ending, outcome.frames, outcome.gameMilliseconds};
}
