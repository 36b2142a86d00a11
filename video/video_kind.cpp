// SPDX-License-Identifier: GPL-2.0-or-later
#include "video/video_kind.h"

#include <algorithm>
#include <cctype>

namespace {

// .webm is free of patents and plays in every browser; .mkv keeps every
// pixel and sample (FFV1 in RGB, FLAC) for editing; .mp4 is for players that
// need H.264 and AAC.
constexpr VideoKind FileKinds[] = {
    {".webm", "webm", "libvpx-vp9", "libopus"},
    {".mkv", "matroska", "ffv1", "flac"},
    {".mp4", "mp4", "libx264", "aac"},
};
// Standard output cannot seek back, which Matroska does without; lossless,
// since whoever reads it encodes it again.
constexpr VideoKind StandardOutput = {"-", "matroska", "ffv1", "flac"};

bool EndsWithNoCase(const std::string &name, const std::string &ending)
{
    if (name.size() <= ending.size())
        return false;
    return std::equal(ending.rbegin(), ending.rend(), name.rbegin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

std::optional<VideoKind> VideoKindFor(const std::string &name)
{
    if (name == "-")
        return StandardOutput;
    for (const VideoKind &kind : FileKinds) {
        // A name that is only the extension (".webm") names a hidden file with none.
        const std::size_t slash = name.rfind('/');
        const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
        if (EndsWithNoCase(base, kind.extension))
            return kind;
    }
    return std::nullopt;
}

std::string VideoKindList()
{
    std::string list;
    for (const VideoKind &kind : FileKinds)
        list += std::string(kind.extension) + ", ";
    return list + "or - (Matroska on standard output)";
}
