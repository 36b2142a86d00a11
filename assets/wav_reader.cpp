// SPDX-License-Identifier: GPL-2.0-or-later
#include "assets/wav_reader.h"

#include <cstring>
#include <new>

#include "assets/file_bytes.h"
#include "assets/refused_file.h"
#include "common/data_files.h"

namespace {
constexpr std::size_t ChunkHeaderBytes = 8;
constexpr std::uint16_t WAVE_FORMAT_PCM = 1;
constexpr std::size_t PcmFormatBytes = 16;

std::uint32_t U16(const std::uint8_t *p) { return p[0] | (std::uint32_t{p[1]} << 8); }
std::uint32_t U32(const std::uint8_t *p) { return U16(p) | (U16(p + 2) << 16); }

// One chunk as found: where its data starts and how long the header says it is.
struct Chunk {
    std::size_t dataOffset = 0;
    std::uint32_t size = 0;
};

// The chunks of one level lie one after another in [position, end); each is
// followed by a pad byte when its size is odd.
class ChunkWalker {
public:
    ChunkWalker(const std::uint8_t *bytes, std::size_t position, std::size_t end)
        : bytes_(bytes), position_(position), end_(end) {}

    // Moves to the next chunk with identifier `id` (and, when `form` is given,
    // whose data begins with that form type); false when the level holds none.
    bool Find(const char *id, Chunk &chunk, const char *form = nullptr)
    {
        while (end_ - position_ >= ChunkHeaderBytes) {
            const std::uint8_t *header = bytes_ + position_;
            chunk.dataOffset = position_ + ChunkHeaderBytes;
            chunk.size = U32(header + 4);
            const std::size_t left = end_ - chunk.dataOffset;
            // In 64 bits: a size of 4 GiB - 1 and its pad byte would wrap to 0 in a 32-bit size_t.
            const std::uint64_t padded = std::uint64_t{chunk.size} + (chunk.size & 1u);
            position_ = padded <= left ? chunk.dataOffset + static_cast<std::size_t>(padded) : end_;
            if (std::memcmp(header, id, 4) != 0)
                continue;
            // The form type is read whatever the chunk's size says: writers
            // that never fill in the RIFF size leave it 0.
            if (form == nullptr || (left >= 4 && std::memcmp(bytes_ + chunk.dataOffset, form, 4) == 0))
                return true;
        }
        return false;
    }

    // Whether the chunk's whole data lies inside this level.
    bool Holds(const Chunk &chunk) const { return chunk.size <= end_ - chunk.dataOffset; }

private:
    const std::uint8_t *bytes_;
    std::size_t position_;
    std::size_t end_;
};

constexpr const char *NotPlayed =
    "only 8- or 16-bit PCM WAV with one or two channels is played; convert it with "
    "sox IN -e signed-integer -b 16 OUT.wav";

std::uint32_t Refuse(const char **why, const char *reason)
{
    if (why != nullptr)
        *why = reason;
    return 0;
}

bool ReadPcmFormat(const std::uint8_t *fields, WavFormat &format)
{
    if (U16(fields) != WAVE_FORMAT_PCM)
        return false;
    format.channels = static_cast<std::uint16_t>(U16(fields + 2));
    format.sampleRate = U32(fields + 4);
    format.bitsPerSample = static_cast<std::uint16_t>(U16(fields + 14));
    return (format.channels == 1 || format.channels == 2) &&
           (format.bitsPerSample == 8 || format.bitsPerSample == 16) && format.sampleRate != 0;
}
}  // namespace

std::uint32_t ParseWav(const std::uint8_t *bytes, std::size_t size, WavSound &sound, const char **why)
{
    sound.data = std::vector<std::uint8_t>();

    ChunkWalker file(bytes, 0, size);
    Chunk riff;
    if (!file.Find("RIFF", riff, "WAVE"))
        return Refuse(why, "not a WAV file; convert it with sox IN -e signed-integer -b 16 OUT.wav");
    // The form's chunks are walked to the end of the file whatever the RIFF
    // size says: many writers never update it (0 and 36 are common), and one
    // larger than the file is bounded by the file.
    ChunkWalker form(bytes, riff.dataOffset + 4, size);

    // The format chunk is found by its name: a LIST or other chunk may come first.
    Chunk fmt;
    if (!form.Find("fmt ", fmt) || fmt.size < PcmFormatBytes || !form.Holds(fmt))
        return Refuse(why, "the file has no whole format chunk; save it again as a PCM WAV");
    if (!ReadPcmFormat(bytes + fmt.dataOffset, sound.format))
        return Refuse(why, NotPlayed);

    Chunk data;
    if (!form.Find("data", data) || data.size == 0)
        return Refuse(why, "the file holds no sound; save it again as a PCM WAV");
    if (!form.Holds(data))
        return Refuse(why, "the file holds less sound than its header declares; save it again");
    try {
        sound.data.assign(bytes + data.dataOffset, bytes + data.dataOffset + data.size);
    } catch (const std::bad_alloc &) {
        return Refuse(why, "not enough memory to read it");
    }
    return data.size;
}

std::uint32_t ReadWavFile(const char *path, WavSound &sound)
{
    sound.data = std::vector<std::uint8_t>();
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = ReadFileBytes(LocateDataFile(path).c_str(), MaxWavFileBytes + 1);
    } catch (const std::bad_alloc &) {
        ReportRefusedFile(path, "not enough memory to read it");
        return 0;
    }
    if (!bytes)
        return 0;  // missing: a silent slot, the game plays on
    const char *why = "WAV files of more than 128 MiB are not played; shorten it or lower its rate";
    if (bytes->size() <= MaxWavFileBytes)
        if (const std::uint32_t played = ParseWav(bytes->data(), bytes->size(), sound, &why))
            return played;
    ReportRefusedFile(path, why);
    return 0;
}
