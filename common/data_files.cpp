// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/data_files.h"

#include "common/printable_text.h"

#include <sys/stat.h>
#include <unistd.h>

#include <iostream>

namespace {
// The one empty prefix leaves a name as it is, so it opens relative to the working folder.
std::vector<std::string> SearchFolders = {""};

// Ends a folder in a slash so a name can be appended directly. An empty path stays empty: a slash
// there would turn the working folder into the root.
std::string AsFolder(std::string path)
{
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path;
}

enum class Entry { None, Readable, NotRegular };

// Only a regular file is opened: a FIFO would block the read until someone
// writes to it, and a device such as /dev/zero never ends.
Entry Look(const std::string &path)
{
    struct stat status {};
    // stat follows symbolic links, so a link to a regular file passes as one.
    if (stat(path.c_str(), &status) != 0)
        return Entry::None;
    if (!S_ISREG(status.st_mode))
        return Entry::NotRegular;
    // A regular file without read permission counts as None, so the search moves on to the next
    // folder with no message.
    return access(path.c_str(), R_OK) == 0 ? Entry::Readable : Entry::None;
}
}  // namespace

std::vector<std::string> DataSearchFolders(const std::string &dataOption, const std::string &programFolder,
                                           const std::string &installedFromProgram)
{
    std::vector<std::string> folders;
    if (!dataOption.empty())
        folders.push_back(AsFolder(dataOption));
    folders.emplace_back();
    if (!programFolder.empty()) {
        folders.push_back(AsFolder(programFolder));
        // The inner AsFolder puts the slash between the two parts: "/opt/bin" and "../share" give
        // "/opt/bin/../share/".
        folders.push_back(AsFolder(AsFolder(programFolder) + installedFromProgram));
    }
    return folders;
}

std::string FindDataFile(const std::vector<std::string> &folders, const char *name)
{
    if (name == nullptr)
        return {};  // opens nothing, as a null name did before
    // An absolute name skips the folders and Look, so it comes back even if it is missing or not a
    // regular file.
    if (name[0] == '/')
        return name;
    bool skipped = false;
    for (const std::string &folder : folders) {
        std::string path = folder + name;
        switch (Look(path)) {
        case Entry::Readable:
            return path;
        case Entry::NotRegular:
            std::cerr << PrintableText(path) << ": not a regular file; skipped\n";
            skipped = true;
            break;
        case Entry::None:
            break;
        }
    }
    // After a skip the bare name must not be returned: with a FIFO of that name in the working
    // folder, opening it would block.
    return skipped ? std::string() : name;
}

void SetDataSearchFolders(std::vector<std::string> folders)
{
    SearchFolders = std::move(folders);
}

std::string LocateDataFile(const char *name)
{
    return FindDataFile(SearchFolders, name);
}
