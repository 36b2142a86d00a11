#include "world/screenshot.h"

#include "world/bmp_file.h"

#include <GL/gl.h>

#include <cstdint>
#include <memory>
#include <new>

namespace {
bool ScreenshotRequested = false;  // process-wide; set by F8, cleared by the frame body
}

void WriteScreenshot(const char *fileName)
{
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const int width = viewport[2];
    const int height = viewport[3];
    // Zeroed, so the padding the read leaves untouched is written as zeros.
    std::unique_ptr<std::uint8_t[]> rows(new (std::nothrow) std::uint8_t[BmpImageSize(width, height)]());
    if (!rows)
        return;

    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 4);  // rows land every BmpRowBytes, as the file stores them
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rows.get());
    SwapRedBlue(rows.get(), width, height);
    WriteBmpFile(fileName, width, height, rows.get());
}

bool ActScreenshot()
{
    ScreenshotRequested = true;
    return true;
}

void TakeRequestedScreenshot()
{
    if (!ScreenshotRequested)
        return;
    ScreenshotRequested = false;
    WriteScreenshot(ScreenshotFileName);
}
