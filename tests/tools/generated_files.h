// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "assets/bmp_image.h"
#include "assets/texture.h"
#include "assets/wav_reader.h"

// The files the build generates, and how the tests open them: through the
// game's own loaders, so a file passes only if the game can read it. Header
// facts the loaders do not hand out are read by the small peeks below.

using FileBytes = std::vector<std::uint8_t>;
using Rgba = std::array<std::uint8_t, 4>;

// Every generated file, with what the game expects of it: eight pictures in
// art/, thirteen sounds in sounds/ and the story's captions beside them.
struct GeneratedFile {
    const char* path;        // below the run-time folder
    int bits;                // per pixel for pictures, per sample for sounds; 0 for text
    double shortest = 0.0;   // sounds: seconds
    double longest = 0.0;
};

inline constexpr GeneratedFile kGeneratedFiles[] = {
    {"art/font.tga", 32},
    {"art/cannonball.tga", 32},
    {"art/smoke.tga", 32},
    {"art/Shotgun1.tga", 32},
    {"art/Water.tga", 24},
    {"art/grass1.bmp", 24},
    {"art/StoneWall.bmp", 24},
    {"art/clouds.bmp", 24},
    {"sounds/Track0.wav", 8, 45, 120},
    {"sounds/Track1.wav", 8, 45, 120},
    {"sounds/Track2.wav", 8, 45, 120},
    {"sounds/Track3.wav", 8, 45, 120},
    {"sounds/Track4.wav", 8, 45, 120},
    {"sounds/Track5.wav", 8, 45, 120},
    {"sounds/Track6.wav", 8, 45, 120},
    {"sounds/Intro.wav", 8, 45, 120},
    {"sounds/Story.wav", 8, 20, 120},
    {"sounds/awp1.wav", 8, 0.2, 1.0},      // a sharp shot
    {"sounds/jump.wav", 8, 0.1, 0.6},
    {"sounds/jumpland.wav", 8, 0.1, 0.6},
    {"sounds/treb3.wav", 8, 0.5, 2.5},     // creak and whoosh of a launch
    {"sounds/StoryCaptions.txt", 0},
};

bool EndsWith(const std::string& text, const char* ending);

// The full path of a file below the run-time folder the build filled.
std::string GeneratedPath(const std::string& path);

// A loaded picture as R,G,B,A texels (A = 255 where the file has none); row 0
// is texture row 0 (t = 0), the first row the loader hands over.
struct Texels {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;
    const Rgba& At(int x, int row) const { return pixels[static_cast<std::size_t>(row * width + x)]; }
};

Texels TexelsOf(const Texture& texture);
Texels TexelsOf(const BmpImage& image);

// LoadBmpImage with its refusal turned into a test failure.
std::optional<BmpImage> LoadBmpReportingFailures(const std::string& path);

// A generated picture through ReadTgaFile or LoadBmpImage, by its ending; a
// refusal fails the test and gives an empty picture.
Texels LoadGeneratedPicture(const std::string& path);

// A generated sound through ReadWavFile; a refusal fails the test.
WavSound LoadGeneratedSound(const std::string& path);

// The whole file at a full path, for the peeks and byte comparisons; empty
// when it cannot be read.
FileBytes WholeFile(const std::string& fullPath);

// Header peeks. Each reads one fixed field and gives 0 or false when the
// bytes are too short to hold it.
bool TgaStoredTopRowFirst(const FileBytes& tga);        // descriptor bit 5
std::uint32_t BmpInfoHeaderSize(const FileBytes& bmp);  // 40 for the classic info header
unsigned BmpBitsPerPixel(const FileBytes& bmp);
std::uint32_t RiffFormSize(const FileBytes& wav);       // the file's length less 8, if honest
FileBytes WavFirstChunk(const FileBytes& wav);          // the chunk after "WAVE": id, size, body

// The first chunk every generated sound should have: a plain 16-byte PCM
// format, 8-bit mono at 22,050 Hz, with its byte rate and block size.
FileBytes Pcm8Mono22050FormatChunk();
