#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// The header check in front of the bitmap decoder: which DIB layouts the
// game accepts, and whether a file's declared sizes fit the bytes it has.
// Plain functions over bytes; nothing here decodes pixels.

enum class DibCheck {
    Accepted,       // a layout the decoder may be given
    UnknownFormat,  // a header of a size other than 40 or 12 bytes (or none at all)
    Damaged,        // the declared picture does not fit in the file
};

struct DibLayout {
    DibCheck check = DibCheck::UnknownFormat;
    bool hasFileHeader = false;  // the 14-byte "BM" header is in front of the info header
};

// Accepts the 14-byte file header ("BM") followed by a 40-byte info header or
// a 12-byte core header, or such an info/core header alone. The picture must
// be uncompressed, run-length encoded or given by colour masks; uncompressed
// ones must have all their rows in the file, run-length encoded ones may not
// declare more than 255 pixels per byte of data.
DibLayout InspectDib(const std::uint8_t *bytes, std::size_t size);

// A bare info/core header with a 14-byte "BM" file header put in front, its
// pixel offset computed from the header, masks and palette, so a reader that
// wants whole files can take it. Only for bytes InspectDib accepted without
// a file header.
std::vector<std::uint8_t> WithFileHeader(const std::uint8_t *bytes, std::size_t size);
