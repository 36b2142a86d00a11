// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/asset_generator/png_writer.h"

#include <png.h>

namespace assetgen {
namespace {

// Flattens an Image into 8-bit RGBA rows and has libpng compress them into a byte vector in
// memory. EncodePng owns the pixels, the row pointers and the output, while Encode only borrows
// them, so an error jump inside Encode passes over no destructor. libpng delivers the file in
// pieces, which this callback appends to the vector registered as its io pointer.
void AppendToBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Memory needs no flushing, but passing null instead would make libpng fall back to its default
// flush, which treats the io pointer as a FILE.
void NoFlush(png_structp)
{
}

// libpng reports failures by jumping back to the setjmp in Encode; nothing
// with a destructor may be made between the two.
bool Encode(const Image& image, Bytes& out, std::vector<png_bytep>& rows)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr)
        return false;
    png_infop info = png_create_info_struct(png);
    // setjmp first returns 0; after a libpng error control comes back here with a non-zero value
    // and the structures are freed. The null test comes first, so no jump point is set without an
    // info structure.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, AppendToBytes, NoFlush);
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.Width()), static_cast<png_uint_32>(image.Height()), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

Bytes EncodePng(const Image& image)
{
    const auto width = static_cast<std::size_t>(image.Width());
    // Sized once and never grown, so the row pointers taken below stay valid. Rows are packed: at
    // width 2, row 1 starts at byte 8.
    std::vector<std::uint8_t> pixels(width * static_cast<std::size_t>(image.Height()) * 4);
    std::vector<png_bytep> rows;
    for (int y = 0; y < image.Height(); ++y) {
        std::uint8_t* row = pixels.data() + static_cast<std::size_t>(y) * width * 4;
        rows.push_back(row);
        for (int x = 0; x < image.Width(); ++x) {
            const Colour& c = image.At(x, y);
            std::uint8_t* p = row + static_cast<std::size_t>(x) * 4;
            p[0] = ToByte(c.r);
            p[1] = ToByte(c.g);
            p[2] = ToByte(c.b);
            p[3] = ToByte(c.a);
        }
    }
    Bytes out;
    // After a failure out may hold the start of a file, so an empty result is returned instead.
    if (!Encode(image, out, rows))
        return {};
    return out;
}

}  // namespace assetgen
