// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

namespace assetgen {

enum class Wave { Sine, Triangle, Saw, Square };

// A phase-accumulating oscillator. Saw and square use PolyBLEP corrections
// at their jumps, which keeps the aliasing of 8-bit, 22 kHz sound tolerable.
class Oscillator {
public:
    explicit Oscillator(double startPhase = 0.0) : phase_(startPhase) {}
    // Next sample (-1..1) at the given frequency in Hz.
    float Next(double frequency, Wave wave);

private:
    double phase_;  // 0..1
};

// Equal-tempered pitch: MIDI note 69 is A at 440 Hz.
double MidiToFrequency(double note);

}  // namespace assetgen
