// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

using Bytes = std::vector<std::uint8_t>;

// Little-endian appenders used by every file writer.
void PutU16(Bytes& out, unsigned value);
void PutU32(Bytes& out, std::uint32_t value);
void PutTag(Bytes& out, const char (&tag)[5]);

// Writes the bytes to path, replacing the file. Returns false on any error.
bool WriteFileBytes(const std::string& path, const Bytes& bytes);

// Creates the directory if it does not exist yet. Returns false on error.
bool MakeDirectory(const std::string& path);

}  // namespace assetgen
