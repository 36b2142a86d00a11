// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstdint>

// Every input of the game becomes an ActionCode; the router runs held codes
// once per frame. 0 marks an empty slot; codes below 256 come from keys
// without an action and name nothing.
using ActionCode = std::int32_t;

constexpr ActionCode NoAction = 0;

// The codes of the master table, by the name of the action each one runs.
namespace Code {
constexpr ActionCode ActQuit = 300;
constexpr ActionCode ActNextResolution = 301;
constexpr ActionCode ActNextColourDepth = 302;
constexpr ActionCode ActToggleFullScreen = 303;
constexpr ActionCode ActCreateWindow = 304;
constexpr ActionCode ActDestroyWindow = 305;
constexpr ActionCode ActScreenshot = 306;
constexpr ActionCode ActNewGame = 400;
constexpr ActionCode ActNextColourScheme = 401;
constexpr ActionCode ActForward = 501;
constexpr ActionCode ActBack = 502;
constexpr ActionCode ActStrafeLeft = 503;
constexpr ActionCode ActStrafeRight = 504;
constexpr ActionCode ActTurnLeft = 505;
constexpr ActionCode ActTurnRight = 506;
constexpr ActionCode ActLookUp = 507;
constexpr ActionCode ActLookDown = 508;
constexpr ActionCode ActJump = 509;
constexpr ActionCode ActIntroMusic = 600;
constexpr ActionCode ActPlaySong = 601;
constexpr ActionCode ActFire = 602;
constexpr ActionCode ActNextSong = 603;
constexpr ActionCode ActPreviousSong = 604;
}  // namespace Code
