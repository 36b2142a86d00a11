// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

// Reads a file into memory, so the readers can check every size field
// against what is really there before they allocate or copy anything: the
// whole file, or its first `maxBytes` bytes when it is longer.
// None when the file cannot be opened or read (a directory, for example).
// Throws std::bad_alloc when memory for the bytes cannot be had.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(
    const char *path, std::uint64_t maxBytes = std::numeric_limits<std::uint64_t>::max());

// As ReadFileBytes, from one open descriptor of a regular file only: a FIFO,
// a device or a folder gives none at once instead of being waited on or read
// without end.
std::optional<std::vector<std::uint8_t>> ReadRegularFileBytes(const char *path, std::uint64_t maxBytes);
