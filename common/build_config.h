// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Which configuration of the game this build is: the current one, or the
// optimised 1.0 release (CMake option VANTREL_RELEASE_1_0). The few places
// that differ each read this one constant.
#ifdef VANTREL_RELEASE_1_0
constexpr bool IsRelease10 = true;
#else
constexpr bool IsRelease10 = false;
#endif
