// SPDX-License-Identifier: GPL-2.0-or-later
#include "video/export_progress.h"

#include <cstdio>

namespace {

// `b` may be left out for a format with one conversion, since printf ignores surplus arguments.
// Text beyond 63 characters is cut off.
std::string Printed(const char *format, double a, double b = 0)
{
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

std::string Speed(double videoSeconds, double wallSeconds)
{
    if (wallSeconds <= 0)
        return "? x real time";
    return Printed("%.2f x real time", videoSeconds / wallSeconds);
}

std::string MinutesAndSeconds(double seconds)
{
    // Rounds before splitting, so 59.6 seconds becomes 60 and prints as 1:00, not 0:60.
    const auto whole = static_cast<long>(seconds + 0.5);
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

}  // namespace

std::string ProgressLine(const ExportCounts &counts)
{
    // A total of zero is replaced by 1 to keep the division defined.
    const double total = counts.framesTotal > 0 ? double(counts.framesTotal) : 1.0;
    // The cast cuts the fraction off, so 2999 of 3000 frames shows 99 and 100 appears only once
    // all are done.
    const int percent = static_cast<int>(100.0 * double(counts.framesDone) / total);
    std::string line = "frame " + std::to_string(counts.framesDone) + "/" + std::to_string(counts.framesTotal) +
                       "   " + std::to_string(percent) + " %   " +
                       Speed(double(counts.framesDone) / counts.frameRate, counts.wallSeconds) + "   ";
    if (counts.framesDone <= 0 || counts.wallSeconds <= 0)
        return line + "? left";
    // Assumes the remaining frames take the average time so far: 100 of 400 frames in 20 seconds
    // is 0.2 each, so the other 300 give "1:00 left".
    const double perFrame = counts.wallSeconds / double(counts.framesDone);
    // Held at zero if more frames are done than were foretold.
    const double left = double(counts.framesTotal > counts.framesDone ? counts.framesTotal - counts.framesDone : 0);
    return line + MinutesAndSeconds(left * perFrame) + " left";
}

std::string FinishedLine(const FinishedCounts &counts)
{
    const double videoSeconds = double(counts.frames) / counts.frameRate;
    std::string line = "video: " + Printed("%.2f s", videoSeconds);
    if (counts.bytes >= 0)
        line += ", " + Printed("%.1f MB", double(counts.bytes) / 1e6);
    line += ", " + Speed(videoSeconds, counts.wallSeconds);
    // Sums time over threads, so it can exceed wall time: 10 s of drawing and 30 s of encoding
    // within 20 s print as 2.00.
    const double processor = counts.drawingSeconds + counts.encodingSeconds;
    if (counts.wallSeconds > 0)
        line += Printed("; processor %.2f x wall time", processor / counts.wallSeconds);
    return line + Printed(": drawing %.1f s, encoding %.1f s", counts.drawingSeconds, counts.encodingSeconds);
}

std::string ThreadsLine(const std::vector<ThreadSeconds> &threads)
{
    std::string line = "threads, processor seconds:";
    // Two passes over the same list group the threads by side and keep their order; a side without
    // threads still gets its heading.
    for (const bool encoding : {false, true}) {
        line += encoding ? "; encoding" : " drawing";
        // A space before the side's first name, a comma before each later one.
        const char *separator = " ";
        for (const ThreadSeconds &thread : threads) {
            if (thread.encoding != encoding)
                continue;
            line += separator + thread.name + Printed(" %.1f", thread.seconds);
            separator = ", ";
        }
    }
    return line;
}
