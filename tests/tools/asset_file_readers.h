#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Plain readers for the generated files, independent of the generator's own
// code, so the tests see the bytes the way a loader would.

using FileBytes = std::vector<std::uint8_t>;
using Rgba = std::array<std::uint8_t, 4>;

FileBytes ReadFileBytes(const std::string& path);

// An image as texture rows: row 0 is the file's first stored row, which the
// game uploads as t = 0.
struct TextureRows {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    std::vector<Rgba> pixels;  // R, G, B, A (A = 255 for 24-bit files)
    const Rgba& At(int x, int row) const { return pixels[static_cast<std::size_t>(row * width + x)]; }
};

// Uncompressed true-colour TGA with the 12 leading bytes the game demands
// (00 00 02 00 00 00 00 00 00 00 00 00). Returns false for anything else.
bool ParseTga(const FileBytes& bytes, TextureRows& image, std::uint8_t& descriptor);

// 24-bit uncompressed BMP with a 40-byte info header and positive height.
// Rows come bottom row first, as the game's loader yields them.
bool ParseBmp24(const FileBytes& bytes, TextureRows& image);

struct WavSound {
    unsigned formatTag = 0;
    unsigned channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t bytesPerSecond = 0;
    unsigned blockAlign = 0;
    unsigned bitsPerSample = 0;
    std::uint32_t formatChunkSize = 0;
    bool formatChunkFirst = false;  // the game reads the first chunk as the format
    std::vector<std::uint8_t> data;
};

// RIFF WAVE with a "fmt " and a "data" chunk.
bool ParseWav(const FileBytes& bytes, WavSound& sound);
