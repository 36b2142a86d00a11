// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <string>

// The video row: the real program makes the golden demo a video at
// 1024 x 768 and 60 frames a second, with no display, once as .webm and once
// as .mkv, and each line tells the export's speed as a multiple of real
// time, its processor time over wall time, and the processor time of the
// drawing and of the encoding side by side, as the program measured them in
// the same run; under it, each thread's processor time on its side.
void MeasureVideos(const std::string &program, const std::string &demo);
