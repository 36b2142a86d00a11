// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/screenshot.h"

#include "common/system_folders.h"
#include "display/window_system.h"
#include "world/bmp_file.h"
#include "world/screenshot_fallback.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

// Process-wide; asked this frame, cleared by the frame body.
struct Requested {
    std::string name;
    AtTheName atTheName;
};
std::vector<Requested> RequestedNames;
bool ActionWrites = true;  // process-wide; see ScreenshotActionWrites
std::string LastNotice;                   // process-wide; the last lines told about where screenshots go

// The drawable's pixels as the file stores them; no rows when there is no
// memory for them.
struct Picture {
    int width = 0;
    int height = 0;
    std::unique_ptr<std::uint8_t[]> rows;
};

Picture ReadPicture()
{
    Picture picture;
    ws::DrawableSize(picture.width, picture.height);
    // Zeroed, so the padding the read leaves untouched is written as zeros.
    picture.rows.reset(new (std::nothrow) std::uint8_t[BmpImageSize(picture.width, picture.height)]());
    if (!picture.rows)
        return picture;

    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 4);  // rows land every BmpRowBytes, as the file stores them
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGB, GL_UNSIGNED_BYTE, picture.rows.get());
    SwapRedBlue(picture.rows.get(), picture.width, picture.height);
    return picture;
}

std::string WritePicture(const Picture &picture, const char *path, AtTheName atTheName = AtTheName::Replace)
{
    if (!picture.rows)
        return "there is no memory for the picture";
    return WriteBmpFile(path, picture.width, picture.height, picture.rows.get(), atTheName);
}

}  // namespace

std::string WriteScreenshot(const char *fileName)
{
    return WritePicture(ReadPicture(), fileName);
}

void RequestScreenshot(const std::string &name, AtTheName atTheName)
{
    if (std::none_of(RequestedNames.begin(), RequestedNames.end(),
                     [&name](const Requested &requested) { return requested.name == name; }))
        RequestedNames.push_back({name, atTheName});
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
    if (ActionWrites)
        RequestScreenshot(fileName);
    return true;
}

void TakeRequestedScreenshot()
{
    if (RequestedNames.empty())
        return;
    const Picture picture = ReadPicture();
    std::string notices;
    for (const Requested &requested : RequestedNames) {
        const ScreenshotOutcome outcome = SaveScreenshotWithFallback(
            requested.name,
            [&](const char *path) { return WritePicture(picture, path, requested.atTheName); }, UserDataFolder);
        const std::string notice = ScreenshotNotice(outcome, requested.name);
        if (!notice.empty())
            notices += notice + "\n";
    }
    RequestedNames.clear();
    if (notices != LastNotice)
        std::fputs(notices.c_str(), stderr);
    LastNotice = notices;
}
