// SPDX-License-Identifier: GPL-2.0-or-later
#include "assets/story_captions.h"

#include "assets/file_bytes.h"
#include "assets/refused_file.h"
#include "common/data_files.h"

#include <algorithm>
#include <sstream>

namespace {

// Turns the bytes of a captions file into a list ordered by start frame, and finds the caption for
// a given frame or clock reading. Reading goes file, line, caption, and one bad line refuses the
// whole list. The lookups search by halves, so they rely on the rising starts that parsing
// enforces.
bool Printable(const std::string &text)
{
    // A carriage return fails here, so a file with CRLF line ends is refused; bytes above 127 fail
    // whether char is signed or not.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

// "FRAME WORDS": the frame in decimal digits only, then the words.
std::optional<Caption> CaptionOfLine(const std::string &line)
{
    const std::size_t space = line.find(' ');
    // At most ten digits, enough for 4294967295, so the 64-bit sum below cannot overflow before it
    // is checked against UINT32_MAX.
    if (space == 0 || space == std::string::npos || space > 10 || space + 1 == line.size())
        return std::nullopt;
    std::uint64_t frame = 0;
    for (std::size_t i = 0; i < space; ++i) {
        if (line[i] < '0' || line[i] > '9')
            return std::nullopt;
        frame = frame * 10 + static_cast<std::uint64_t>(line[i] - '0');
    }
    Caption caption{static_cast<std::uint32_t>(frame), line.substr(space + 1)};
    if (frame > UINT32_MAX || !Printable(caption.text))
        return std::nullopt;
    return caption;
}

}  // namespace

std::optional<std::vector<Caption>> ParseCaptions(const std::string &bytes)
{
    std::vector<Caption> captions;
    std::istringstream lines(bytes);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::optional<Caption> caption = CaptionOfLine(line);
        // Equal starts are refused too.
        if (!caption || (!captions.empty() && caption->startFrame <= captions.back().startFrame))
            return std::nullopt;
        captions.push_back(*caption);
    }
    return captions;
}

std::optional<std::vector<Caption>> ReadCaptionsFile(const char *name)
{
    // One byte past the limit is asked for, so that an overlong file shows itself by its size.
    const auto bytes = ReadFileBytes(LocateDataFile(name).c_str(), MostCaptionFileBytes + 1);
    if (!bytes)
        return std::nullopt;  // missing: the story goes without captions
    if (bytes->size() > MostCaptionFileBytes) {
        ReportRefusedFile(name, "captions files of more than 64 KiB are not read");
        return std::nullopt;
    }
    auto captions = ParseCaptions(std::string(bytes->begin(), bytes->end()));
    if (!captions)
        ReportRefusedFile(name, "each line must be a start frame, a space and printable words, the starts rising; "
                                "the story shows no captions");
    return captions;
}

const Caption *CaptionAtFrame(const std::vector<Caption> &captions, double frame)
{
    // With starts 0, 100 and 250, frame 100 finds 250 and steps back to 100; frame 99.5 gives 0.
    const auto after = std::upper_bound(captions.begin(), captions.end(), frame,
                                        [](double at, const Caption &caption) { return at < caption.startFrame; });
    return after == captions.begin() ? nullptr : &*(after - 1);
}

const Caption *CaptionSpokenAt(const std::vector<Caption> &captions, const SoundTimeline &timeline, int slot,
                               std::uint32_t now)
{
    // Asked first, because FrameAt stays within the sound's length and would still yield a caption
    // after its end.
    if (!timeline.PlayingAt(slot, now))
        return nullptr;
    return CaptionAtFrame(captions, timeline.FrameAt(slot, now));
}
