#pragma once

#include <filesystem>
#include <vector>

namespace baselib {

/// What lies directly in a folder, sorted so that every run goes the same way. Throws if the folder cannot be read.
std::vector<std::filesystem::path> ListEntries(const std::filesystem::path& folder);

/// The files at every depth, in that same order. A link to a folder is listed, not followed.
std::vector<std::filesystem::path> ListFilesInTree(const std::filesystem::path& folder);

/// Whether the path is a folder itself rather than a link to one.
bool IsRealFolder(const std::filesystem::path& path);

}  // namespace baselib
