#pragma once
#include <cstdint>
#include <optional>
#include <vector>

// Reads a whole file into memory, so the readers can check every size field
// against what is really there before they allocate or copy anything.
// None when the file cannot be opened or read (a directory, for example).
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const char *path);
