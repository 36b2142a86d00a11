// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Which configuration of Vantrel 1.0 this build is: the current one, or the
// optimised one (CMake option VANTREL_RELEASE_1_0), a lighter build with three
// resolutions, a 16-bit depth buffer and silent ball launches; each plays
// only its own demos. The few places that differ each read this one constant.
#ifdef VANTREL_RELEASE_1_0
constexpr bool IsRelease10 = true;
#else
constexpr bool IsRelease10 = false;
#endif
