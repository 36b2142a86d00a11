#pragma once
#include "demo/demo_format.h"
#include "demo/run_tally.h"

#include <string>

// Records the run that follows into a demo file: stands in the input gates
// (clock, calendar, window messages, Yes/No answers), passes every value on
// unchanged and writes it down in the order the game took it. The file is
// written as the run goes, a frame at a time. One recording per process.

// Creates `path` and stands in the gates. False, with nothing changed, when
// the file cannot be created; `problem` then says why.
bool StartRecording(const std::string &path, std::string &problem);

// What the run has taken so far.
const RunTally &RecordedTally();

// Writes the end record with `summary`, flushes and closes the file, and
// gives the gates back. False when the file could not be written whole.
bool FinishRecording(const DemoSummary &summary);
