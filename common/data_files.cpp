#include "common/data_files.h"

#include <cstdio>

namespace {
std::vector<std::string> SearchFolders = {""};

std::string AsFolder(std::string path)
{
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path;
}

bool Readable(const std::string &path)
{
    std::FILE *file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return false;
    std::fclose(file);
    return true;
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
        folders.push_back(AsFolder(AsFolder(programFolder) + installedFromProgram));
    }
    return folders;
}

std::string FindDataFile(const std::vector<std::string> &folders, const char *name)
{
    if (name == nullptr)
        return {};  // opens nothing, as a null name did before
    if (name[0] == '/')
        return name;
    for (const std::string &folder : folders) {
        std::string path = folder + name;
        if (Readable(path))
            return path;
    }
    return name;
}

void SetDataSearchFolders(std::vector<std::string> folders)
{
    SearchFolders = std::move(folders);
}

std::string LocateDataFile(const char *name)
{
    return FindDataFile(SearchFolders, name);
}
