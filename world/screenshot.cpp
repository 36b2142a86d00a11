// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/screenshot.h"

#include "common/printable_text.h"
#include "common/system_folders.h"
#include "display/drawn_picture.h"
#include "world/bmp_file.h"
#include "world/screenshot_fallback.h"


#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Process-wide; asked this frame, cleared by the frame body.
struct Requested {
    std::string name;
    AtTheName atTheName;
    PathTold told;
};
std::vector<Requested> RequestedNames;
bool ActionWrites = true;  // process-wide; see ScreenshotActionWrites
// Holds the whole text of the last call that had requests, so a repeated failure stays quiet,
// while a call without trouble empties it and lets the next failure be told again.
std::string LastNotice;                   // process-wide; the last lines told about where screenshots go

std::string WritePicture(const Picture &picture, const char *path, AtTheName atTheName = AtTheName::Replace)
{
    const std::vector<std::uint8_t> rows = BmpRowsOf(picture);
    // Returning before the file is written leaves any picture already at the path as it was.
    if (rows.empty())
        return "there is no memory for the picture";
    return WriteBmpFile(path, picture.width, picture.height, rows.data(), atTheName);
}

}  // namespace

std::string WriteScreenshot(const char *fileName)
{
    return WritePicture(ReadDrawnPicture(), fileName);
}

void RequestScreenshot(const std::string &name, AtTheName atTheName, PathTold told)
{
    if (std::none_of(RequestedNames.begin(), RequestedNames.end(),
                     [&name](const Requested &requested) { return requested.name == name; }))
        RequestedNames.push_back({name, atTheName, told});
}

void ScreenshotActionWrites(bool writes)
{
    ActionWrites = writes;
}

bool ScreenshotActionWritesNow()
{
    return ActionWrites;
}

bool ActScreenshot(const char *fileName)
{
    // The switch is tested only here, so a direct RequestScreenshot still gets its picture while
    // the action is off.
    if (ActionWrites)
        RequestScreenshot(fileName);
    return true;
}

void TakeRequestedScreenshot()
{
    if (RequestedNames.empty())
        return;
    // Read once, ahead of the loop, so each name gets the same pixels.
    const Picture picture = ReadDrawnPicture();
    std::string notices;
    for (const Requested &requested : RequestedNames) {
        // The lambda can run twice for one request, first with the plain name and then with the
        // user data folder's path, under the same rule for a file already there.
        const ScreenshotOutcome outcome = SaveScreenshotWithFallback(
            requested.name,
            [&](const char *path) { return WritePicture(picture, path, requested.atTheName); }, UserDataFolder);
        const std::string notice = ScreenshotNotice(outcome, requested.name);
        if (!notice.empty())
            notices += PrintableText(notice) + "\n";
        if (requested.told == PathTold::OnStandardOutput && !outcome.path.empty()) {
            std::printf("screenshot saved as %s\n", PrintableText(outcome.path).c_str());
            // Flushed at once so that a program reading the output through a pipe need not wait
            // for the buffer to fill.
            std::fflush(stdout);
        }
    }
    // Failed requests are dropped too: nothing is retried on the next frame unless it is asked for
    // again.
    RequestedNames.clear();
    if (notices != LastNotice)
        std::fputs(notices.c_str(), stderr);
    LastNotice = notices;
}
