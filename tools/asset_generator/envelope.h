// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

namespace assetgen {

// Attack-decay-sustain-release, times in seconds, sustain as a level 0..1.
// Attack and release are never zero-length, so notes start and stop without
// a click.
struct Adsr {
    float attack;
    float decay;
    float sustain;
    float release;
};

// The level t seconds after the note starts when the key is held for held
// seconds. 0 before the start and after the release has run out.
float EnvelopeLevel(const Adsr& envelope, float t, float held);

// How long a note held for held seconds sounds in all.
float EnvelopeLength(const Adsr& envelope, float held);

}  // namespace assetgen
