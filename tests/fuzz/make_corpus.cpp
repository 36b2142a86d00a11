// SPDX-License-Identifier: GPL-2.0-or-later
// Writes the fuzzers' seed corpus: a few well-formed files of each kind the
// game reads, and the kinds of damage that broke trusted readers before.
//   fuzz_make_corpus <directory>   makes <directory>/tga, bmp, wav, demo and settings
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "tests/assets/test_files.h"
#include "tests/demo/demo_files.h"

namespace {
namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The info header's compression values. The last two go only into files whose pixels are neither
// JPEG nor PNG, so only the header field claims them.
constexpr std::uint32_t BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3, BI_JPEG = 4, BI_PNG = 5;
// The one height whose negation does not fit in 32 bits, while a negative height otherwise just
// means top row first.
constexpr std::int32_t IntMin = INT32_MIN;

// One fuzzer's seed directory. The constructor creates it with its parents and accepts one that is
// already there; Add replaces a file of the same name but leaves others alone, so a renamed seed
// keeps its old file until someone deletes it.
class Corpus {
public:
    Corpus(const fs::path &root, const char *kind) : dir_(root / kind) { fs::create_directories(dir_); }

    void Add(const std::string &name, const Bytes &bytes) const
    {
        std::ofstream out(dir_ / name, std::ios::binary);
        out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

private:
    fs::path dir_;
};

Bytes Join(std::initializer_list<Bytes> parts)
{
    ByteWriter w;
    for (const Bytes &part : parts)
        w.Raw(part);
    return w.bytes;
}

// Works on its own copy, so one whole file can serve several cuts. The size must not exceed the
// file's: resize would then append zeros instead of cutting.
Bytes Cut(Bytes bytes, std::size_t size)
{
    bytes.resize(size);
    return bytes;
}

// Overwrites four bytes, lowest first, as BMP, RIFF and the demo header store their numbers: the
// value 20 at offset 10 becomes 20, 0, 0, 0 in bytes 10 to 13. All four must lie inside the file,
// since the index is not checked.
Bytes Patch32(Bytes bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    return bytes;
}

// Byte i is i * step modulo 256, so the default gives 0, 37, 74 and, at i = 7, 259 - 256 = 3.
// Neighbouring bytes differ, which makes swapped channels or shifted rows visible. A step of 1
// gives small palette indices, and 17 gives bytes with two equal halves (0x11, 0x22).
Bytes Ramp(std::size_t count, unsigned step = 37)
{
    Bytes bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * step);
    return bytes;
}

void MakeTga(const Corpus &c)
{
    // TgaFile writes the 12-byte block, width, height, depth, descriptor 0.
    c.Add("rgb24-2x2.tga", TgaFile(2, 2, 24, Ramp(12)));
    c.Add("rgba32-3x1.tga", TgaFile(3, 1, 32, Ramp(12)));
    // Rows of 9 bytes, 27 in all: TGA rows have no padding, unlike BMP's, which are filled up to a
    // multiple of four.
    c.Add("rgb24-3x3-odd-rows.tga", TgaFile(3, 3, 24, Ramp(27)));
    auto topDown = TgaFile(2, 1, 24, Ramp(6));
    // Byte 17 is the descriptor, and its bit 0x20 says that the first stored row is the top one.
    topDown[17] = 0x20;
    c.Add("top-row-first.tga", topDown);
    // The footer adds 4 + 4 + 17 + 1 = 26 bytes after the pixels, so the file is longer than its
    // header asks for.
    c.Add("footer-after-pixels.tga", Join({TgaFile(1, 1, 32, Ramp(4)), ByteWriter().U32(0).U32(0).Text("TRUEVISION-XFILE.").U8(0).bytes}));

    // 65535 * 65535 is 4294836225, which still fits in 32 bits, but times 4 bytes it does not. A
    // size computed in 32 bits would be wrong before it is compared with the file.
    c.Add("65535x65535x32-in-8-bytes.tga", TgaFile(65535, 65535, 32, Ramp(8)));
    c.Add("65535x65535x24-in-3-bytes.tga", TgaFile(65535, 65535, 24, Ramp(3)));
    c.Add("4096x4096x24-in-40-bytes.tga", TgaFile(4096, 4096, 24, Ramp(40)));
    // One byte short: 2 * 2 * 3 is 12.
    c.Add("pixels-cut-short.tga", TgaFile(2, 2, 24, Ramp(11)));
    c.Add("no-pixels.tga", TgaFile(1, 1, 32, {}));
    const Bytes whole = TgaFile(1, 1, 24, Ramp(3));
    // The header is 18 bytes: 7 ends inside its first 12-byte block, and 15 leaves only the low
    // byte of the height.
    c.Add("cut-inside-header-block.tga", Cut(whole, 7));
    c.Add("cut-inside-size-fields.tga", Cut(whole, 15));
    c.Add("empty.tga", {});

    c.Add("width-0.tga", TgaFile(0, 4, 24, Ramp(12)));
    c.Add("height-0.tga", TgaFile(4, 0, 32, Ramp(12)));
    c.Add("depth-16.tga", TgaFile(2, 2, 16, Ramp(8)));
    // 255 is no whole number of bytes; dividing by 8 gives 31, and 64 bytes are enough for that,
    // so a check of the length alone would not catch it.
    c.Add("depth-255.tga", TgaFile(1, 1, 255, Ramp(64)));
    auto rle = whole;
    // Byte 2 is the image type; 10 is run-length true colour, here over pixels that are not
    // encoded.
    rle[2] = 10;
    c.Add("run-length-type-10.tga", rle);
    auto mapped = whole;
    // Byte 1 announces a colour map, type 1 means indexed pixels, and bytes 5 and 6 are the map's
    // length, 0xFFFF. Only three bytes follow the header.
    mapped[1] = 1;
    mapped[2] = 1;
    mapped[5] = 0xFF;
    mapped[6] = 0xFF;
    c.Add("colour-map-of-65535.tga", mapped);
    auto withId = whole;
    // Byte 0 is the length of an image ID between header and pixels, so the pixels would start 255
    // bytes further on, past the end.
    withId[0] = 255;
    c.Add("image-id-255.tga", withId);
}

// The six colours of a 3 x 2 picture as palette entries, the rest black.
Bytes Palette(unsigned entries, unsigned entryBytes)
{
    ByteWriter w;
    for (unsigned i = 0; i < entries; ++i) {
        w.U8(i * 40).U8(255 - i * 40).U8(i * 90);
        // Entries after an info header have a fourth, reserved byte; those after a core header
        // have three. Entry 1 is thus 40, 215, 90 and, with four bytes, a 0.
        if (entryBytes == 4)
            w.U8(0);
    }
    return w.bytes;
}

// These 12 bytes take the table's place in InfoBmp, directly after the 40-byte header, in the
// order red, green, blue.
Bytes Masks(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    return ByteWriter().U32(red).U32(green).U32(blue).bytes;
}

// An info-header bitmap with its file header: header, table, pixels.
Bytes InfoBmp(std::int32_t width, std::int32_t height, unsigned bits, std::uint32_t compression, const Bytes &table,
              const Bytes &pixels)
{
    // The pixels are joined on as given, so callers must include the row padding themselves: a row
    // of three 24-bit pixels is 9 bytes, stored as 12, hence Ramp(24) for two rows.
    return BmpWithFileHeader(Join({BmpInfoHeader(width, height, bits, compression), table, pixels}), 40,
                             static_cast<std::uint32_t>(table.size()));
}

// The colours-used field (offset 46 of a whole file) set to `count`.
Bytes ColoursUsed(Bytes file, std::uint32_t count) { return Patch32(std::move(file), 46, count); }

void MakeBmpWellFormed(const Corpus &c)
{
    std::vector<std::uint8_t> rgb = Ramp(3 * 2 * 3, 29);
    c.Add("rgb24-3x2.bmp", Bmp24File(3, 2, rgb));
    // The negative height marks the top row as the first one stored.
    c.Add("rgb24-top-row-first.bmp", InfoBmp(3, -2, 24, BI_RGB, {}, Ramp(24)));
    c.Add("core-rgb24.bmp", BmpWithFileHeader(Join({BmpCoreHeader(3, 2, 24), Ramp(24)}), 12));
    // The files named "alone" start at the bitmap header, without the 14-byte file header, so
    // every field lies 14 bytes earlier and no pixel offset is given.
    c.Add("core-8-bit-alone.bmp", Join({BmpCoreHeader(3, 2, 8), Palette(256, 3), Ramp(8, 1)}));
    c.Add("info-24-bit-alone.bmp", Join({BmpInfoHeader(3, 2, 24), Ramp(24)}));
    // Nine pixels need a second byte, padded to four: two rows make 8 bytes.
    c.Add("indexed-1-bit.bmp", InfoBmp(9, 2, 1, BI_RGB, Palette(2, 4), Ramp(8)));
    c.Add("indexed-4-bit.bmp", InfoBmp(3, 2, 4, BI_RGB, Palette(16, 4), Ramp(8, 17)));
    c.Add("indexed-8-bit.bmp", InfoBmp(3, 2, 8, BI_RGB, Palette(256, 4), Ramp(8, 1)));
    c.Add("rgb555-16-bit.bmp", InfoBmp(3, 2, 16, BI_RGB, {}, Ramp(16)));
    c.Add("rgb565-bit-fields.bmp", InfoBmp(3, 2, 16, BI_BITFIELDS, Masks(0xF800, 0x07E0, 0x001F), Ramp(16)));
    c.Add("xrgb-32-bit-fields.bmp", InfoBmp(3, 2, 32, BI_BITFIELDS, Masks(0xFF0000, 0xFF00, 0xFF), Ramp(24)));
    c.Add("rgb-32-bit.bmp", InfoBmp(3, 2, 32, BI_RGB, {}, Ramp(24)));
    // Runs, an absolute run with its pad byte, end of line, end of bitmap.
    const Bytes rle8 = {2, 1, 1, 2, 0, 0, 0, 3, 4, 5, 6, 0, 0, 0, 0, 1};
    // Reads as two pixels of 1, one of 2, end of line; then 0, 3 announces the literal pixels 4,
    // 5, 6 and a pad byte that makes their count even; then end of line and end of bitmap.
    c.Add("run-length-8.bmp", InfoBmp(3, 2, 8, BI_RLE8, Palette(16, 4), rle8));
    // Each byte holds two indices: 3, 0x12 is the run 1, 2, 1, and the literal 0x45, 0x60 is 4, 5,
    // 6 with a spare half. Those two bytes are already even, so no pad follows.
    const Bytes rle4 = {3, 0x12, 0, 0, 0, 3, 0x45, 0x60, 0, 0, 0, 1};
    c.Add("run-length-4.bmp", InfoBmp(3, 2, 4, BI_RLE4, Palette(16, 4), rle4));
    // 0, 2, 1, 1 moves one pixel across and one row on, then a single pixel of 7 is drawn. The
    // pixels skipped are never named by the data.
    const Bytes delta = {0, 2, 1, 1, 1, 7, 0, 1};
    c.Add("run-length-8-delta.bmp", InfoBmp(3, 2, 8, BI_RLE8, Palette(8, 4), delta));
}

void MakeBmpDamaged(const Corpus &c)
{
    // Width x height x depth beyond 32 bits, and huge sizes over little data.
    c.Add("width-2g-height-2g-32-bit.bmp", InfoBmp(0x7FFFFFFF, 0x7FFFFFFF, 32, BI_RGB, {}, Ramp(16)));
    // 0x40000000 * 32 is 2 to the 35th, which is 0 in 32 bits: a row would seem to need no bytes.
    // In the next file 0x2AAAAAAB * 24 leaves 8 bits, so a row would seem to fit in the data.
    c.Add("width-times-depth-wraps-to-0.bmp", InfoBmp(0x40000000, 4, 32, BI_RGB, {}, Ramp(16)));
    c.Add("width-times-depth-wraps-24-bit.bmp", InfoBmp(0x2AAAAAAB, 1, 24, BI_RGB, {}, Ramp(16)));
    c.Add("30000x30000-in-24-bytes.bmp", InfoBmp(30000, 30000, 24, BI_RGB, {}, Ramp(24)));
    // Run-length data may leave pixels out, so a short stream does not by itself contradict a huge
    // picture. fuzz_bmp's bound of 255 pixels per file byte is what 60000 * 60000 breaks.
    c.Add("run-length-60000x60000-in-16-bytes.bmp",
          InfoBmp(60000, 60000, 8, BI_RLE8, Palette(4, 4), {255, 1, 255, 2, 255, 3, 0, 0, 255, 1, 0, 0, 0, 1}));
    // The core header's sides are 16 bits wide, so this is the largest picture it can declare.
    c.Add("core-65535x65535.bmp", BmpWithFileHeader(Join({BmpCoreHeader(65535, 65535, 24), Ramp(24)}), 12));

    // Cut inside the headers and inside the pixels.
    const Bytes whole = Bmp24File(3, 2, Ramp(18));
    c.Add("file-header-alone.bmp", Cut(whole, 14));
    c.Add("cut-inside-info-header.bmp", Cut(whole, 30));
    c.Add("info-header-alone-cut.bmp", Cut(BmpInfoHeader(3, 2, 24), 20));
    c.Add("cut-inside-pixels.bmp", Cut(whole, whole.size() - 5));
    // 54 bytes of headers and 100 of palette: 25 of the 256 entries are left.
    c.Add("cut-inside-palette.bmp", Cut(InfoBmp(3, 2, 8, BI_RGB, Palette(256, 4), Ramp(8)), 54 + 100));
    c.Add("magic-only.bmp", ByteWriter().Text("BM").bytes);

    // Negative and INT_MIN heights, negative widths.
    c.Add("height-int-min.bmp", InfoBmp(3, IntMin, 24, BI_RGB, {}, Ramp(24)));
    c.Add("height-int-min-alone.bmp", Join({BmpInfoHeader(1, IntMin, 32), Ramp(16)}));
    // This height can be negated, but each one-pixel row is padded to 4 bytes, and 4 * 0x40000000
    // is exactly 2 to the 32nd, which is 0 in 32 bits.
    c.Add("height-minus-1g.bmp", InfoBmp(1, -0x40000000, 8, BI_RGB, Palette(2, 4), Ramp(16)));
    c.Add("width-negative.bmp", InfoBmp(-3, 2, 24, BI_RGB, {}, Ramp(24)));
    // The format defines run-length data for bottom-up pictures only.
    c.Add("run-length-top-row-first.bmp", InfoBmp(3, -2, 8, BI_RLE8, Palette(4, 4), {3, 1, 0, 0, 3, 2, 0, 1}));

    // Palette counts beyond the file and beyond the depth.
    const Bytes indexed8 = InfoBmp(3, 2, 8, BI_RGB, Palette(256, 4), Ramp(8, 1));
    // Four bytes per entry take this count beyond 32 bits, where the palette's size would wrap to
    // 0xFFFFFFFC.
    c.Add("colours-used-4g.bmp", ColoursUsed(indexed8, 0xFFFFFFFF));
    c.Add("colours-used-300-for-8-bit.bmp", ColoursUsed(indexed8, 300));
    c.Add("colours-used-17-for-4-bit.bmp", ColoursUsed(InfoBmp(3, 2, 4, BI_RGB, Palette(16, 4), Ramp(8)), 17));
    c.Add("colours-used-3-for-1-bit.bmp", ColoursUsed(InfoBmp(8, 2, 1, BI_RGB, Palette(2, 4), Ramp(8)), 3));
    c.Add("colours-used-65536-for-24-bit.bmp", ColoursUsed(Bmp24File(3, 2, Ramp(18)), 65536));
    // Without a file header the colours-used field is at 32 instead of 46, so ColoursUsed does not
    // apply here. 0x1000 entries would be 16384 bytes in a file of 56.
    c.Add("colours-used-past-the-end-alone.bmp",
          Patch32(Join({BmpInfoHeader(3, 2, 8), Palette(2, 4), Ramp(8)}), 32, 0x1000));
    // One palette entry, but pixels that index up to 255: the indices need their own check, apart
    // from the table's size.
    c.Add("colours-used-1-indices-up-to-255.bmp", ColoursUsed(InfoBmp(3, 2, 8, BI_RGB, Palette(1, 4), {0, 255, 128, 0, 7, 200, 255, 0}), 1));

    // Pixel offsets past the end, at the end and inside the headers.
    c.Add("pixel-offset-4g.bmp", Patch32(whole, 10, 0xFFFFFFF0));
    c.Add("pixel-offset-at-the-end.bmp", Patch32(whole, 10, static_cast<std::uint32_t>(whole.size())));
    c.Add("pixel-offset-0.bmp", Patch32(whole, 10, 0));
    c.Add("pixel-offset-inside-info-header.bmp", Patch32(whole, 10, 20));

    // Zero and crafted bit-field masks.
    c.Add("masks-zero-16-bit.bmp", InfoBmp(3, 2, 16, BI_BITFIELDS, Masks(0, 0, 0), Ramp(16)));
    // A zero mask has no lowest set bit, so a search for its shift needs a way to stop, and a
    // scale by its largest value would divide by zero.
    c.Add("masks-zero-32-bit.bmp", InfoBmp(3, 2, 32, BI_BITFIELDS, Masks(0, 0, 0), Ramp(24)));
    c.Add("masks-all-ones-32-bit.bmp", InfoBmp(3, 2, 32, BI_BITFIELDS, Masks(0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF), Ramp(24)));
    // Masks with gaps and shared bits: 0x8421 has bits 0, 5, 10 and 15, so shift and width alone
    // do not describe it.
    c.Add("masks-scattered-bits.bmp", InfoBmp(3, 2, 16, BI_BITFIELDS, Masks(0x8421, 0x0F0F, 0xA000), Ramp(16)));
    // No mask has a bit below bit 16, so none of them selects anything from a 16-bit pixel.
    c.Add("masks-above-16-bits.bmp", InfoBmp(3, 2, 16, BI_BITFIELDS, Masks(0xFFFF0000, 0x80000000, 0x10000), Ramp(16)));
    c.Add("masks-top-bit-only.bmp", InfoBmp(3, 2, 32, BI_BITFIELDS, Masks(0x80000000, 0x1, 0x40000000), Ramp(24)));
    c.Add("bit-fields-with-24-bits.bmp", InfoBmp(3, 2, 24, BI_BITFIELDS, Masks(0xFF0000, 0xFF00, 0xFF), Ramp(24)));
    c.Add("bit-fields-with-8-bits.bmp", InfoBmp(3, 2, 8, BI_BITFIELDS, Join({Masks(0xE0, 0x1C, 0x03), Palette(256, 4)}), Ramp(8)));
    // 54 + 6 bytes: the red mask is whole and the green one is cut in half.
    c.Add("bit-fields-masks-cut-off.bmp", Cut(InfoBmp(3, 2, 32, BI_BITFIELDS, Masks(0xFF0000, 0xFF00, 0xFF), {}), 60));

    // Depths, compressions and header sizes that are not taken.
    for (unsigned bits : {0u, 2u, 7u, 12u, 33u, 64u, 0xFFFFu})
        c.Add("depth-" + std::to_string(bits) + ".bmp", InfoBmp(3, 2, bits, BI_RGB, {}, Ramp(48)));
    c.Add("jpeg-inside.bmp", InfoBmp(3, 2, 24, BI_JPEG, {}, Ramp(24)));
    c.Add("png-inside.bmp", InfoBmp(3, 2, 24, BI_PNG, {}, Ramp(24)));
    c.Add("compression-4g.bmp", InfoBmp(3, 2, 24, 0xFFFFFFFF, {}, Ramp(24)));
    c.Add("run-length-8-with-24-bits.bmp", InfoBmp(3, 2, 24, BI_RLE8, {}, {3, 1, 0, 0, 3, 2, 0, 1}));
    c.Add("run-length-4-with-8-bits.bmp", InfoBmp(3, 2, 8, BI_RLE4, Palette(256, 4), {3, 0x12, 0, 1}));
    c.Add("header-124.bmp", BmpWithFileHeader(Join({BmpInfoHeader(3, 2, 24, BI_RGB, 124), Ramp(24)}), 124));
    // Offset 14 is the bitmap header's own size field; in the file without a file header, next, it
    // is at 0.
    c.Add("header-size-4g.bmp", Patch32(whole, 14, 0xFFFFFFFF));
    c.Add("header-size-0-alone.bmp", Patch32(Join({BmpInfoHeader(3, 2, 24), Ramp(24)}), 0, 0));

    // Run-length streams that run off their rows and off the picture.
    const Bytes palette = Palette(16, 4);
    c.Add("run-length-8-run-past-the-row.bmp", InfoBmp(3, 2, 8, BI_RLE8, palette, {200, 1, 200, 2, 0, 1}));
    c.Add("run-length-8-absolute-past-the-data.bmp", InfoBmp(3, 2, 8, BI_RLE8, palette, {0, 250, 1, 2, 3}));
    // A reader that skips the missing pad byte takes the 0 of the end code for it and is left with
    // a lone 1, half a code.
    c.Add("run-length-8-absolute-odd-without-pad.bmp", InfoBmp(3, 2, 8, BI_RLE8, palette, {0, 3, 1, 2, 3, 0, 1}));
    // Moves 255 across and 255 rows on in a 3 x 2 picture, then draws there.
    c.Add("run-length-8-delta-past-the-picture.bmp", InfoBmp(3, 2, 8, BI_RLE8, palette, {0, 2, 255, 255, 1, 1, 0, 1}));
    // Four rows for a picture of two, and no end-of-bitmap code.
    c.Add("run-length-8-no-end.bmp", InfoBmp(3, 2, 8, BI_RLE8, palette, {3, 1, 0, 0, 3, 1, 0, 0, 3, 1, 0, 0, 3, 1}));
    c.Add("run-length-8-escape-at-the-end.bmp", InfoBmp(3, 2, 8, BI_RLE8, palette, {3, 1, 0}));
    // 200 literal pixels would take 100 bytes; four follow.
    c.Add("run-length-4-absolute-past-the-row.bmp", InfoBmp(3, 2, 4, BI_RLE4, palette, {0, 200, 0x12, 0x34, 0, 1}));
    c.Add("run-length-4-odd-absolute.bmp", InfoBmp(3, 2, 4, BI_RLE4, palette, {0, 5, 0x12, 0x34, 0x50, 0, 0, 1}));
}

// A RIFF "WAVE" form of the given chunks.
Bytes Wave(std::initializer_list<std::pair<const char *, Bytes>> chunks)
{
    ByteWriter w;
    for (const auto &chunk : chunks)
        RiffChunk(w, chunk.first, chunk.second);
    return RiffForm(w.bytes);
}

// The size field of the chunk whose identifier starts at `idAt`.
Bytes ChunkSize(Bytes bytes, std::size_t idAt, std::uint32_t size) { return Patch32(std::move(bytes), idAt + 4, size); }

void MakeWav(const Corpus &c)
{
    // The 16-byte PCM format: code 1, channels, rate and bits. With the 12-byte RIFF header and
    // two 8-byte chunk headers, the six sample bytes of the plain file start at 44, the least
    // fuzz_wav allows.
    const Bytes pcm8 = WavFmt(1, 1, 22050, 8);
    const Bytes samples = Ramp(6, 41);
    const Bytes plain = Wave({{"fmt ", pcm8}, {"data", samples}});
    c.Add("pcm8-mono.wav", plain);
    c.Add("pcm16-stereo-44100.wav", Wave({{"fmt ", WavFmt(1, 2, 44100, 16)}, {"data", Ramp(8)}}));
    c.Add("list-chunk-first.wav", Wave({{"LIST", {'I', 'N', 'F', 'O'}}, {"fmt ", pcm8}, {"fact", {6, 0, 0, 0}}, {"data", samples}}));
    // The two extra bytes are the extension length, here 0.
    c.Add("fmt-of-18-bytes.wav", Wave({{"fmt ", Join({pcm8, {0, 0}})}, {"data", samples}}));
    c.Add("junk-before-riff.wav", Join({ByteWriter().Text("JUNK").U32(2).U16(0).bytes, plain}));

    // Format chunks shorter than 16 bytes, or cut off.
    c.Add("fmt-of-14-bytes.wav", Wave({{"fmt ", Cut(pcm8, 14)}, {"data", samples}}));
    c.Add("fmt-of-2-bytes.wav", Wave({{"fmt ", Cut(pcm8, 2)}, {"data", samples}}));
    c.Add("fmt-of-0-bytes.wav", Wave({{"fmt ", {}}, {"data", samples}}));
    c.Add("fmt-of-15-bytes-at-the-end.wav", Wave({{"fmt ", Cut(pcm8, 15)}}));
    // Counted from the file's start: 12 for the RIFF header, 8 for the chunk's, then 10 of the 16
    // format bytes. The next cut keeps the chunk's identifier and half its size.
    c.Add("fmt-cut-off.wav", Cut(plain, 12 + 8 + 10));
    c.Add("cut-inside-chunk-header.wav", Cut(plain, 12 + 6));
    c.Add("cut-inside-riff-header.wav", Cut(plain, 10));

    // Odd chunk sizes with and without their pad byte.
    c.Add("odd-list-with-pad.wav", Wave({{"LIST", {'I', 'N', 'F', 'O', 'x'}}, {"fmt ", pcm8}, {"data", Ramp(5)}}));
    // The five-byte body starts at 20, so without a pad "fmt " begins at 25. A reader that rounds
    // up looks for it at 26.
    ByteWriter noPad;
    RiffChunk(noPad, "LIST", {'I', 'N', 'F', 'O', 'x'}, false);
    RiffChunk(noPad, "fmt ", pcm8);
    RiffChunk(noPad, "data", samples);
    c.Add("odd-list-without-pad.wav", RiffForm(noPad.bytes));
    ByteWriter oddDataLast;
    RiffChunk(oddDataLast, "fmt ", pcm8);
    RiffChunk(oddDataLast, "data", Ramp(7), false);
    c.Add("odd-data-last-without-pad.wav", RiffForm(oddDataLast.bytes));
    c.Add("odd-fmt-of-17-bytes.wav", Wave({{"fmt ", Join({pcm8, {9}})}, {"data", samples}}));

    // Chunk sizes past the end of the file, and RIFF sizes that disagree with it.
    const std::size_t fmtAt = 12, dataAt = 12 + 8 + 16;
    // Rounding this odd size up to even wraps to 0 in 32 bits. The even size that follows needs no
    // rounding, but 44 + 0xFFFFFFF0 wraps to 28, back inside the format chunk.
    c.Add("data-size-4g.wav", ChunkSize(plain, dataAt, 0xFFFFFFFF));
    c.Add("data-size-4g-even.wav", ChunkSize(plain, dataAt, 0xFFFFFFF0));
    c.Add("data-size-one-past-the-end.wav", ChunkSize(plain, dataAt, static_cast<std::uint32_t>(samples.size() + 1)));
    c.Add("fmt-size-4g.wav", ChunkSize(plain, fmtAt, 0xFFFFFFFE));
    // Here LIST is the first chunk, so fmtAt is the place of its identifier.
    c.Add("list-size-past-the-end.wav", ChunkSize(Wave({{"LIST", {'I', 'N', 'F', 'O'}}, {"fmt ", pcm8}, {"data", samples}}), fmtAt, 0x7FFFFFFF));
    c.Add("riff-size-4g.wav", Patch32(plain, 4, 0xFFFFFFFF));
    c.Add("riff-size-0.wav", Patch32(plain, 4, 0));
    // The RIFF size counts from byte 8, so 20 ends at byte 28, eight bytes into the format's body.
    c.Add("riff-size-ends-inside-fmt.wav", Patch32(plain, 4, 4 + 8 + 8));
    // Less than the four bytes of the form type itself.
    c.Add("riff-size-3.wav", Patch32(plain, 4, 3));

    // Forms and formats that are not taken.
    c.Add("form-avi.wav", RiffForm(Wave({{"fmt ", pcm8}, {"data", samples}}), "AVI "));
    c.Add("float-format-3.wav", Wave({{"fmt ", WavFmt(3, 1, 22050, 32)}, {"data", Ramp(8)}}));
    // The code promises an extension that names the real format, but the chunk is only the basic
    // 16 bytes.
    c.Add("extensible-format.wav", Wave({{"fmt ", WavFmt(0xFFFE, 2, 48000, 16)}, {"data", Ramp(8)}}));
    c.Add("pcm24.wav", Wave({{"fmt ", WavFmt(1, 1, 22050, 24)}, {"data", Ramp(6)}}));
    c.Add("channels-0.wav", Wave({{"fmt ", WavFmt(1, 0, 22050, 8)}, {"data", samples}}));
    c.Add("rate-0.wav", Wave({{"fmt ", WavFmt(1, 1, 0, 8)}, {"data", samples}}));
    c.Add("data-before-fmt.wav", Wave({{"data", samples}, {"fmt ", pcm8}}));
    c.Add("data-empty.wav", Wave({{"fmt ", pcm8}, {"data", {}}}));
    c.Add("no-data.wav", Wave({{"fmt ", pcm8}}));
    // Empty chunks still take 8 bytes each, so a walk must step over the header even when the size
    // is 0.
    ByteWriter many;
    RiffChunk(many, "fmt ", pcm8);
    for (int i = 0; i < 100; ++i)
        RiffChunk(many, "pad ", {});
    RiffChunk(many, "data", samples);
    c.Add("hundred-empty-chunks.wav", RiffForm(many.bytes));
}
}  // namespace

void MakeDemo(const Corpus &c)
{
    using Kind = ws::WindowMessage::Kind;
    // The seeds are the same in every build: written as the current
    // configuration records, the one the fuzzers are built in.
    constexpr DemoConfiguration current = DemoConfiguration::Current;
    const Bytes small = SmallDemo(current);
    c.Add("small-game.demo", small);
    c.Add("release-configuration.demo", SmallDemo(DemoConfiguration::Release10));
    c.Add("version-1.demo", Version1Of(small));
    c.Add("version-2.demo", Version2Of(small));
    c.Add("steady-game.demo", SmallDemo(current, true));
    c.Add("every-message-kind.demo", DemoOf([](DemoWriter &w) {
              for (Kind kind : {Kind::Activate, Kind::Size, Kind::Close, Kind::KeyDown, Kind::KeyUp, Kind::MouseMove,
                                Kind::LeftButtonDown, Kind::LeftButtonUp, Kind::Quit, Kind::Look})
                  w.Message(0, DemoMessage(kind, 1, 2));
              // Pad actions carry an action code, so they are written apart from the kinds that
              // take the plain numbers 1 and 2.
              w.Message(0, DemoMessage(Kind::PadActionDown, Code::ActFire));
              w.Message(0, DemoMessage(Kind::PadActionUp, Code::ActFire));
          }, current));
    // The same reading 70000 times, more than a 16-bit count can hold, and only six below the top
    // of 32 bits.
    c.Add("clock-runs-past-65535.demo", DemoOf([](DemoWriter &w) {
              for (int i = 0; i < 70000; ++i)
                  w.Clock(4294967290u);
          }, current));
    c.Add("cut-after-a-checkpoint.demo", CutRecording(DemoCheckpointFrames + 20, current));
    c.Add("empty.demo", {});
    // The header is 16 bytes with the version at 8 and the configuration at 12, so these cuts drop
    // both fields, then the configuration, then nothing but the records.
    c.Add("magic-only.demo", Cut(small, 8));
    c.Add("cut-inside-header.demo", Cut(small, 12));
    c.Add("header-only.demo", Cut(small, 16));
    c.Add("cut-inside-a-record.demo", Cut(small, 20));
    c.Add("cut-before-the-end.demo", Cut(small, small.size() - 18));
    c.Add("version-5.demo", Patch32(small, 8, 5));
    c.Add("version-3.demo", Version3Of(small));
    // Only the version number changes here and in the next two files; the records stay as the
    // other version wrote them, so number and contents disagree. fuzz_demo holds accepted files to
    // one pace record before the first frame in version 3 and none earlier.
    c.Add("settings-of-version-4-in-version-3.demo", Patch32(small, 8, 3));
    c.Add("pace-in-version-2.demo", Patch32(Version3Of(small), 8, 2));
    c.Add("frame-before-the-pace.demo", Patch32(Version2Of(small), 8, 3));
    c.Add("pace-twice.demo", DemoOf([](DemoWriter &w) { w.Pace(true); }, current));
    c.Add("configuration-4g.demo", Patch32(small, 12, 0xffffffffu));
    // The last four bytes of the file are the checksum.
    c.Add("checksum-wrong.demo", Patch32(small, small.size() - 4, 0));
    c.Add("bytes-after-the-end.demo", Join({small, {'F'}}));
    c.Add("unknown-record.demo", Join({Cut(small, 16), {'Z', 0, 0, 0}}));
    // Names frame 9 although no frame has been written.
    c.Add("message-ahead-of-its-frame.demo",
          DemoOf([](DemoWriter &w) { w.Message(9, DemoMessage(Kind::KeyDown, 87)); }, current));
    c.Add("key-256.demo", DemoOf([](DemoWriter &w) { w.Message(0, DemoMessage(Kind::KeyDown, 256)); }, current));
    c.Add("motion-beyond-65535.demo",
          DemoOf([](DemoWriter &w) { w.Message(0, DemoMessage(Kind::MouseMove, 70000, 0)); }, current));
    c.Add("end-counts-no-frames.demo", DemoOf([](DemoWriter &w) { w.Frame(); }, current));
    c.Add("answer-2.demo", Join({Cut(small, 16), {'B', 2}}));
    c.Add("pace-2.demo", Join({Cut(small, 16), {'T', 2}}));
}

Bytes Text(const std::string &text)
{
    // Copies by the string's length, so a zero byte inside the text is kept.
    return Bytes(text.begin(), text.end());
}

void MakeSettings(const Corpus &c)
{
    c.Add("every-setting.ini", Text("[keys]\nscreenshot = F7\nwalk_forward = Z, Up ; two keys\nunbind = W, A\n"
                                    "fire = ,\n[mouse]\npixels_per_degree = 12.5\ninvert_look = yes\n"
                                    "[display]\nwindowed = true\nvsync = off\nresolution = desktop\npace = steady\n"
                                    "text_scale = 3\ncaptions = on\n[game]\ngame_speed = 75\n"
                                    "[gamepad]\ndead_zone = 0.1\n"
                                    "turn_speed = 90\n[audio]\nmusic_volume = 0\neffects_volume = 35\n"));
    // Several values lie just outside what is allowed or are not whole numbers. Each faulty line
    // must give at most one problem, in line order, which fuzz_settings checks.
    c.Add("bad-lines.ini", Text("stray = 1\n[keys]\njumpp = J\nquit = F10\njust some words\n[sound]\n"
                                "[mouse]\npixels_per_degree = 1e9\ninvert_look = maybe\n[display\n"
                                "[display]\ntext_scale = 5\n[game]\ngame_speed = 49\n[audio]\nmusic_volume = 101\neffects_volume = 50.5\n"));
    c.Add("continued-lines.ini", Text("[keys]\nfire = F6\n  F7\n\n; note\n  F8\n [mouse]\n[mouse]\n  x\n=y\n  z\n"));
    c.Add("inline-comments.ini", Text("[a ;b]\n[a;b]\nname ; = value\nname;=value\nname : value\n"));
    // Only the first mark is at the start of the file; the second is part of a name.
    c.Add("byte-order-mark.ini", Text("\xEF\xBB\xBF[audio]\n\xEF\xBB\xBFmusic_volume = 5\n"));
    c.Add("carriage-returns.ini", Text("[audio]\r\nmusic_volume = 5\r\nx\ry\r\n\r"));
    // The length is given because the constructor would otherwise stop at the first zero byte,
    // after 24 characters. It must be counted again whenever the text changes.
    c.Add("nul-in-a-line.ini", Text(std::string("[audio]\nmusic_volume = 5\0 = 7\nab\0=c\n", 36)));
    // With "fire = " in front, the two lines are 198 and 199 characters, or 199 and 200 with their
    // line break.
    c.Add("long-line.ini", Text("[keys]\nfire = " + std::string(191, 'x') + "\nfire = " + std::string(192, 'x') + "\n"));
    // One more than a signed 32-bit integer holds, on a last line that LineCount still counts
    // without a break.
    c.Add("no-line-break-at-the-end.ini", Text("[audio]\neffects_volume = 2147483648"));
}

// Messages for the gate's round trip, 25 bytes each: a kind (top bit: a
// frame first), two 32-bit numbers and two doubles.
Bytes GateMessage(std::uint8_t kind, std::int32_t a, std::int32_t b, double turn = 0, double look = 0)
{
    ByteWriter w;
    w.U8(kind).U32(static_cast<std::uint32_t>(a)).U32(static_cast<std::uint32_t>(b));
    // Each double is written as its bits, low half first, since fuzz_gate copies the eight bytes
    // straight back into a double. That makes 1 + 4 + 4 + 8 + 8 = 25 bytes, which must stay equal
    // to its MessageBytes.
    for (const double value : {turn, look}) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        w.U32(static_cast<std::uint32_t>(bits)).U32(static_cast<std::uint32_t>(bits >> 32));
    }
    return w.bytes;
}

void MakeGate(const Corpus &c)
{
    // The kind is an index into fuzz_gate's Kinds table: 0 activates, 1 sizes, 3 is a key, 5 mouse
    // motion, 8 look. Reordering that table changes what these seeds mean.
    c.Add("window-20000-wide.bin", Join({GateMessage(1, 20000, 700), GateMessage(0x80 | 5, 3, -4)}));
    c.Add("extremes.bin", Join({GateMessage(1, 0x7fffffff, -0x7fffffff - 1), GateMessage(5, -70000, 70000),
                                GateMessage(0x80 | 8, 0, 0, 1e300, -1e300)}));
    // The first number's low bit minimises the window, so the frame asked for by the next
    // message's top bit is left out.
    c.Add("minimised-then-frame.bin", Join({GateMessage(0, 1, 0), GateMessage(0x80 | 3, 27, 0)}));
}

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <directory>\n", argv[0]);
        return 2;
    }
    const fs::path root = argv[1];
    MakeTga(Corpus(root, "tga"));
    // Both sets go into one directory, so a name used in one must not appear in the other, or the
    // later file replaces the earlier.
    MakeBmpWellFormed(Corpus(root, "bmp"));
    MakeBmpDamaged(Corpus(root, "bmp"));
    MakeWav(Corpus(root, "wav"));
    MakeDemo(Corpus(root, "demo"));
    MakeSettings(Corpus(root, "settings"));
    MakeGate(Corpus(root, "gate"));
    return 0;
}
