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
// over `path` and stores the folder. The temporary file has no name until it
// is whole (where the file system allows), and temporary files that killed
// writers left beside `path` are removed first, so a kill at any moment
// leaves none for good. Refused when anything but a regular file stands at
// `path` (a link, a folder, a FIFO), or a file without write permission:
// that stays as it is. On any failure the old file stays and no temporary
// file is left. The new file has mode 0644 under the umask.
// What a write does with a regular file already at its name.
enum class AtTheName {
    Replace,  // the new file takes its place
    Keep      // it is left as it is and the write refused: only new files are made
};
std::string WriteWholeFile(const std::string &path, const std::vector<ByteSpan> &parts,
                           AtTheName atTheName = AtTheName::Replace);

// Creates `path` for writing only when nothing at all stands there (not even
// a dangling link), mode 0644 under the umask; the descriptor is closed on
// exec. Returns it, or -1 with `problem` saying why.
int CreateNewFile(const std::string &path, std::string &problem);

// A new file for bytes that are to become `path` once whole, in its folder
// (so it can be linked there). Where the file system allows it the file has
// no name (`temporary` is empty) and a kill leaves nothing; elsewhere it has
// a hidden temporary name beside `path`, set in `temporary`. Its descriptor,
// or -1 with errno set.
int CreateFileBeside(const std::string &path, std::string &temporary);

// Writes all `size` bytes to `fd`, however many calls that takes.
std::string WriteAll(int fd, const void *data, std::size_t size);

// Hands the file's bytes to the disk and closes `fd`, which is closed in any
// case.
std::string SyncAndClose(int fd);
