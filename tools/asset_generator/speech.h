// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "tools/asset_generator/file_output.h"
#include "tools/asset_generator/pcm.h"

#include <string>

namespace assetgen {

// Reads the samples of a 16-bit signed mono PCM RIFF WAVE at kSampleRate, as
// espeak-ng writes them. Returns false and says why for anything else.
bool DecodeWav16Mono(const Bytes& bytes, Samples& samples, std::string& error);

// Speaks text with the espeak-ng program at the given path, through two
// scratch files in workDir that are removed again. Returns false and says
// why when the program fails or writes something unexpected.
bool Speak(const std::string& program, const std::string& text, const std::string& workDir, Samples& samples,
           std::string& error);

}  // namespace assetgen
