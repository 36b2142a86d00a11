// SPDX-License-Identifier: GPL-2.0-or-later
// The program's entry point: reads the command line and runs the game in the
// mode it asks for (app/run_modes.h).
#include "app/run_modes.h"
#include "common/write_signals.h"
#include "app/command_line.h"
#include "common/printable_text.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    IgnoreWriteSignals();
    const CommandLine line = ParseCommandLine(argc, argv);
    switch (line.request) {
    case CommandLineRequest::Help:
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    case CommandLineRequest::Version:
        std::fputs(VersionText().c_str(), stdout);
        return 0;
    case CommandLineRequest::Misuse:
        std::fprintf(stderr, "vantrel: %s\n%s", PrintableText(line.problem).c_str(), UsageText().c_str());
        return MisuseExitCode;
    case CommandLineRequest::Play:
        break;
    }
    return RunInMode(ModeOf(line.options), line.options);
}
