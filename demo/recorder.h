// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/outside_gate.h"
#include "demo/demo_format.h"

#include <string>

// Records the run that follows into a demo file. Its calls stand in the
// outside gate (clock, calendar, window messages, Yes/No answers, frame
// starts): each passes on what the live call gives, unchanged, and writes it
// down in the order the game took it. The file is written as the run goes,
// each frame handed to the system as it ends, so a recording cut short holds
// every whole frame before the cut. One recording per process.

// Creates `path`, only where nothing stands yet (no file is ever written
// over, no link followed), writes the header and `settings` (what the run
// applies), and fills `standIns` with the calls for the entry point to put in
// the gate. `live` holds the platform's clock, calendar, message and answer
// calls. False, with nothing changed, when it cannot; `problem` then says why.
bool StartRecording(const std::string &path, const DemoSettings &settings, const OutsideCalls &live,
                    OutsideCalls &standIns, std::string &problem);

// Writes the end record with `summary`, stores and closes the file. The
// caller takes the stand-ins out of the gate first. False when the file could
// not be written whole; the first failure was told on standard error when it
// happened, and nothing was written after it.
bool FinishRecording(const DemoSummary &summary);
