#pragma once
#include "demo/demo_format.h"
#include "demo/run_tally.h"

#include <string>

// Records the run that follows into a demo file: stands in the input gates
// (clock, calendar, window messages, Yes/No answers), passes every value on
// unchanged and writes it down in the order the game took it. The file is
// written as the run goes, each frame handed to the system as it ends, so a
// recording cut short holds every whole frame before the cut. One recording
// per process.

// Creates `path`, only where nothing stands yet (no file is ever written
// over, no link followed), and stands in the gates. False, with nothing
// changed, when it cannot; `problem` then says why.
bool StartRecording(const std::string &path, std::string &problem);

// What the run has taken so far.
const RunTally &RecordedTally();

// Writes the end record with `summary`, stores and closes the file, and
// gives the gates back. False when the file could not be written whole; the
// first failure was told on standard error when it happened, and nothing was
// written after it.
bool FinishRecording(const DemoSummary &summary);
