// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Little-endian byte images that the asset tests build field by field.
struct ByteWriter {
    std::vector<std::uint8_t> bytes;

    ByteWriter &U8(unsigned value);
    ByteWriter &U16(unsigned value);
    ByteWriter &U32(std::uint32_t value);
    ByteWriter &Text(const char *text);  // the characters, without the terminating zero
    ByteWriter &Raw(const std::vector<std::uint8_t> &more);
    ByteWriter &Fill(std::size_t count, std::uint8_t value);
};

// An uncompressed true-colour TGA file of `depth` bits; `pixels` B,G,R(,A).
std::vector<std::uint8_t> TgaFile(unsigned width, unsigned height, unsigned depth,
                                  const std::vector<std::uint8_t> &pixels);
// A 24-bit bitmap file (14-byte file header, 40-byte info header); `rgb` is
// R,G,B per pixel, bottom row first, rows packed.
std::vector<std::uint8_t> Bmp24File(int width, int height, const std::vector<std::uint8_t> &rgb);
// A bitmap's 40-byte info header (with `size` above 40, a later version's
// longer header whose further fields are all zero).
std::vector<std::uint8_t> BmpInfoHeader(std::int32_t width, std::int32_t height, unsigned bits,
                                        std::uint32_t compression = 0, std::uint32_t size = 40);
// A bitmap's 12-byte core header.
std::vector<std::uint8_t> BmpCoreHeader(unsigned width, unsigned height, unsigned bits);
// A run-length encoded (RLE8) bitmap with a file header, a two-colour palette
// and the fewest data bytes the header check lets declare `width` x `height`
// pixels (255 to a byte): one run, the end-of-bitmap escape, then zeros.
std::vector<std::uint8_t> Rle8File(std::int32_t width, std::int32_t height);
// The 14-byte file header in front of a packed DIB (`dib`: a header of
// `headerBytes`, then `tableBytes` of masks and palette, then the pixels).
std::vector<std::uint8_t> BmpWithFileHeader(const std::vector<std::uint8_t> &dib, std::uint32_t headerBytes,
                                            std::uint32_t tableBytes = 0);

// One RIFF chunk: identifier, size, data and (when `pad`) the pad byte after
// data of odd length.
ByteWriter &RiffChunk(ByteWriter &w, const char *id, const std::vector<std::uint8_t> &data, bool pad = true);
// The 16 bytes of a WAV format chunk.
std::vector<std::uint8_t> WavFmt(unsigned tag, unsigned channels, std::uint32_t rate, unsigned bits);
// A RIFF form of the given inner chunks; the RIFF size is taken from them
// unless `riffSize` says otherwise.
std::vector<std::uint8_t> RiffForm(const std::vector<std::uint8_t> &inner, const char *form = "WAVE",
                                   std::int64_t riffSize = -1);

// A fresh directory under the system's temporary directory, removed with
// everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    const std::string &Path() const { return path_; }
    // Writes `bytes` to `name` (which may contain one level of sub-directory)
    // and returns the file's full path.
    std::string Write(const std::string &name, const std::vector<std::uint8_t> &bytes) const;

private:
    std::string path_;
};

// Makes `dir` the working directory until the object goes.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const std::string &dir);
    ~WorkingDirectory();
    WorkingDirectory(const WorkingDirectory &) = delete;
    WorkingDirectory &operator=(const WorkingDirectory &) = delete;

private:
    std::string previous_;
};
