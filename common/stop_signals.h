// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// SIGINT and SIGTERM noted instead of ending the process at once, so a run
// that writes a file can stop and remove its temporary file first. A second
// signal of either kind ends the process as usual. Installed by the run that
// needs it, before SDL's video starts (which then leaves them alone).
void CatchStopSignals();

// Whether SIGINT or SIGTERM came since CatchStopSignals; safe on any thread.
bool StopSignalled();
