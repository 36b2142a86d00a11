// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>

// CRC-32 as zip and PNG use it (reflected polynomial 0xEDB88320). Start with
// 0 and feed the bytes in any number of pieces: Crc32(Crc32(0, a), b) is the
// checksum of a followed by b.
std::uint32_t Crc32(std::uint32_t crc, const std::uint8_t *bytes, std::size_t count);
