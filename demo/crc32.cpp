// SPDX-License-Identifier: GPL-2.0-or-later
#include "demo/crc32.h"

#include <array>

namespace {

// Computes checksums a byte at a time from a table built at compile time, where entry n is what
// eight single-bit steps make of n.
constexpr std::array<std::uint32_t, 256> MakeTable()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> Table = MakeTable();

}  // namespace

std::uint32_t Crc32(std::uint32_t crc, const std::uint8_t *bytes, std::size_t count)
{
    // Inverting here undoes the inversion of the previous call's return, which lets pieces chain.
    crc = ~crc;
    for (std::size_t i = 0; i < count; ++i)
        crc = Table[(crc ^ bytes[i]) & 0xffu] ^ (crc >> 8);
    return ~crc;
}
