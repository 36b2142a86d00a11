#include "world/screenshot.h"

#include "common/system_folders.h"
#include "world/bmp_file.h"
#include "world/screenshot_fallback.h"

#include <GL/gl.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>
#include <set>
#include <string>

namespace {
std::set<std::string> RequestedNames;  // process-wide; added to by F8, emptied by the frame body
std::string LastNotice;            // process-wide; the last line told about where screenshots go
}

bool WriteScreenshot(const char *fileName)
{
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const int width = viewport[2];
    const int height = viewport[3];
    // Zeroed, so the padding the read leaves untouched is written as zeros.
    std::unique_ptr<std::uint8_t[]> rows(new (std::nothrow) std::uint8_t[BmpImageSize(width, height)]());
    if (!rows)
        return false;

    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 4);  // rows land every BmpRowBytes, as the file stores them
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rows.get());
    SwapRedBlue(rows.get(), width, height);
    return WriteBmpFile(fileName, width, height, rows.get());
}

bool ActScreenshot(const char *fileName)
{
    RequestedNames.insert(fileName);
    return true;
}

void TakeRequestedScreenshot()
{
    const std::set<std::string> names = std::move(RequestedNames);
    RequestedNames.clear();
    for (const std::string &name : names) {
        const ScreenshotOutcome outcome = SaveScreenshotWithFallback(name.c_str(), WriteScreenshot, UserDataFolder);
        const std::string notice = ScreenshotNotice(outcome, name.c_str());
        if (!notice.empty() && notice != LastNotice)
            std::fprintf(stderr, "%s\n", notice.c_str());
        LastNotice = notice;
    }
}
