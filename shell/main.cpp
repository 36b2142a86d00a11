/*
 * Turns the command line into one outcome: help or version text with exit code 0, a misuse message
 * with its own exit code, or the game, with or without a demo, whose result becomes the exit code.
 */
#include "common/write_signals.h"
#include "demo/demo_run.h"
#include "shell/command_line.h"
#include "shell/game_flow.h"

#include <cstdio>

namespace {

// The game, or the game with the demo the options name.
int Run(const LaunchOptions &options)
{
    // An empty name means the option was not given. The parser refuses two demo options together,
    // so the order of these tests decides nothing.
    if (!options.recordDemo.empty())
        return RunGameWithDemo(DemoMode::Record, options.recordDemo, options);
    if (!options.playDemo.empty())
        return RunGameWithDemo(DemoMode::Play, options.playDemo, options);
    if (!options.timeDemo.empty())
        return RunGameWithDemo(DemoMode::Time, options.timeDemo, options);
    return RunGame(options);
}

}  // namespace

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
        std::fprintf(stderr, "vantrel: %s\n%s", line.problem.c_str(), UsageText().c_str());
        return MisuseExitCode;
    case CommandLineRequest::Play:
        break;
    }
    return Run(line.options);
}
