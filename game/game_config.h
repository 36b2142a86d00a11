#pragma once

// Switches in which the build configurations of the game differ.
// This is the current configuration.

// Whether launching a ball requests the launch sound (slot 12).
constexpr bool BallLaunchPlaysSound = true;
