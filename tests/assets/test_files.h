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
