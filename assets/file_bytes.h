// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

// Reads a file into memory, so the readers can check every size field
// against what is really there before they allocate or copy anything: the
// whole file, or its first `maxBytes` bytes when it is longer. It is opened
// once, without waiting, and read only when that open descriptor is of a
// regular file: a FIFO, a device or a folder gives none at once instead of
// being waited on or read without end, even when one was put at the name
// after a look at it. None too when the file cannot be opened or read.
// Throws std::bad_alloc when memory for the bytes cannot be had.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(
    const char *path, std::uint64_t maxBytes = std::numeric_limits<std::uint64_t>::max());
