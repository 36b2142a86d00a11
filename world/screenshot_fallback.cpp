#include "world/screenshot_fallback.h"

ScreenshotOutcome SaveScreenshotWithFallback(const char *name, const std::function<bool(const char *path)> &write,
                                             const std::function<std::string()> &fallbackFolder)
{
    if (write(name))
        return {name, true};
    const std::string folder = fallbackFolder();
    if (folder.empty())
        return {"", false};
    const std::string path = folder + name;
    if (write(path.c_str()))
        return {path, false};
    return {"", false};
}

std::string ScreenshotNotice(const ScreenshotOutcome &outcome, const char *name)
{
    if (outcome.inWorkingFolder)
        return {};
    if (outcome.path.empty())
        return std::string("vantrel: screenshot not saved: ") + name +
               " could not be written in the working folder nor in the user's data folder";
    return "vantrel: the working folder cannot be written; screenshot saved as " + outcome.path;
}
