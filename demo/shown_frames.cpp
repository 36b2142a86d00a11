// SPDX-License-Identifier: GPL-2.0-or-later
#include "demo/shown_frames.h"

ShownFrames::ShownFrames(int refreshHz) : refreshMs_(1000.0 / (refreshHz > 0 ? refreshHz : UntoldRefreshHz)) {}

bool ShownFrames::Shows(std::uint32_t presentedMs, double speed, ShownClock::time_point now,
                        std::optional<ShownClock::time_point> due)
{
    if (speed > 1 && lastShownMs_) {
        // In game time a refresh lasts `speed` times as long; a picture
        // sooner than that after the last would never be seen.
        if (presentedMs - *lastShownMs_ < speed * refreshMs_)
            return false;
        const bool behind = due && now > *due;
        if (behind && now - lastPicture_ < LongestUnseenStretch)
            return false;
    }
    lastShownMs_ = presentedMs;
    lastPicture_ = now;
    return true;
}
