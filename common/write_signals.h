// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// A write to a pipe nobody reads (SIGPIPE) or past the file size limit
// (SIGXFSZ) would end the process at once. Ignored, they make the write fail
// with EPIPE or EFBIG instead, which the writer reports as any other error.
// Called first thing by the program's entry point; process-wide, and passed
// on to programs it starts.
void IgnoreWriteSignals();
