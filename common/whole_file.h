// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstddef>
#include <string>
#include <vector>

// Files the game writes are whole or untouched. Plain POSIX; every call says
// what went wrong as text that follows the file's name ("is a symbolic
// link", "cannot be written: No space left on device"), and an empty text
// when nothing did. A link at the name is never followed.

// Bytes to write, owned by the caller.
struct ByteSpan {
    const void *data = nullptr;
    std::size_t size = 0;
};

// Writes `parts`, one after another, to a new temporary file in the folder of
// `path`, checks every write, the sync and the close, then renames the file
// over `path`. Refused when anything but a regular file stands at `path` (a
// link, a folder, a FIFO): that stays as it is. On any failure the old file
// stays and no temporary file is left. The new file has mode 0644 under the
// umask.
std::string WriteWholeFile(const std::string &path, const std::vector<ByteSpan> &parts);

// Creates `path` for writing only when nothing at all stands there (not even
// a dangling link), mode 0644 under the umask; the descriptor is closed on
// exec. Returns it, or -1 with `problem` saying why.
int CreateNewFile(const std::string &path, std::string &problem);

// A new file in the folder of `path` (a rename never crosses file systems),
// hidden by a leading dot so a half-written one is not taken for the real,
// named in `temporary`; its descriptor, or -1 with errno set.
int CreateTemporaryBeside(const std::string &path, std::string &temporary);

// Writes all `size` bytes to `fd`, however many calls that takes.
std::string WriteAll(int fd, const void *data, std::size_t size);

// Hands the file's bytes to the disk and closes `fd`, which is closed in any
// case.
std::string SyncAndClose(int fd);
