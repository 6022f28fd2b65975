/*
 * Builds paths, and writes, copies, measures and deletes local files through std::filesystem. Text
 * and byte writes end in CreateAssetbundleFile, which puts the new content in place only once it
 * is complete. Tree copies run through TreeCopy, which carries one set of rules down the folders.
 * Both directory copies turn a failure into a logged false, while CopyFile and the writers let it
 * throw. Nothing is remembered between calls.
 */
#include "baselib/files/file_helper.h"

#include "baselib/files/folder_listing.h"
#include "baselib/files/platform.h"
#include "baselib/helpers/try_or_log.h"
#include "baselib/text/strings.h"
#include "engine/storage/crypto/checksum.h"
#include "engine/storage/file.h"
#include "engine/storage/folders.h"
#include "engine/storage/pending_file.h"

namespace baselib {
namespace {

namespace fs = std::filesystem;

constexpr int KIB = 1024;

std::string WithSlash(const std::string& folder) { return folder.ends_with('/') ? folder : folder + '/'; }

std::string WithForwardSlashes(const std::string& path) { return ReplaceAll(path, "\\", "/"); }

// Follows links for the write permission and the folder test, so a link to a writable folder gives
// Directory | Link, 16 + 1024 = 1040. Normal stands alone: it is given only when no other flag
// applies.
FileAttributes AttributesOf(const fs::path& path) {
  using enum FileAttributes;
  FileAttributes flags = None;
  if ((fs::status(path).permissions() & fs::perms::owner_write) == fs::perms::none) flags = flags | ReadOnly;
  if (path.filename().string().starts_with('.')) flags = flags | Hidden;
  if (fs::is_directory(path)) flags = flags | Directory;
  if (fs::is_symlink(path)) flags = flags | Link;
  return flags == None ? Normal : flags;
}

/// The rules of one tree copy, which hold at every depth.
struct TreeCopy {
  // Copies a folder's files before it descends. The ignore test covers the top folder too, so a
  // source with an ignored name copies nothing and still counts as a success. Target folders are
  // made only in CopyOne, so a folder without files to copy gets no counterpart.
  void Run(const fs::path& source, const std::string& destination) const {
    if (FileHelper::IsIgnoreFolder(source, ignoreFolders)) return;
    const std::vector<fs::path> entries = ListEntries(source);
    const auto targetOf = [&](const fs::path& entry) { return WithSlash(destination) + entry.filename().string(); };
    for (const fs::path& entry : entries) {
      if (!fs::is_directory(entry)) CopyOne(entry, targetOf(entry));
    }
    for (const fs::path& entry : entries) {
      if (fs::is_directory(entry)) Run(entry, targetOf(entry));
    }
  }

  void CopyOne(const fs::path& file, const fs::path& target) const {
    if (FileHelper::IsIgnoreFile(file, ignoreExtensions)) return;
    if (fs::exists(target)) {
      if (!isCover) return;
      // Must come before the removal: when both paths lead to the same file, removing the target
      // would delete the source.
      if (fs::equivalent(file, target)) throw std::invalid_argument("Cannot copy a file onto itself: " + file.string());
      fs::remove(target);
    }
    // True only when the folder was created just now, so one that already existed keeps its
    // permissions. A source folder with mode 0555 gives 0555 | 0700 = 0755.
    if (fs::create_directories(target.parent_path())) {
      // Here, unlike on some systems, a read-only folder takes no new files.
      fs::permissions(target.parent_path(), fs::status(file.parent_path()).permissions() | fs::perms::owner_all);
    }
    fs::copy_file(file, target);
    if (notify) notify(target);
  }

  // References to the caller's arguments, so a TreeCopy must not outlive the call that made it.
  const FileHelper::Names& ignoreExtensions;
  const FileHelper::Names& ignoreFolders;
  bool isCover;
  const FileHelper::TextCallback& notify;
};

}  // namespace

std::string FileHelper::GetWritableFolderPath(const std::string& folder) {
  std::string path = Platform::PERSISTENT_DATA_PATH() + '/' + folder;
  ConfirmDirectory(path);
  return path;
}

std::string FileHelper::GetTemporaryFolderPath() { return WithSlash(Folders::Temporary()); }

void FileHelper::ConfirmDirectory(const std::string& dir) { fs::create_directories(dir); }

// Only the path has its backslashes turned, so the root must be given with forward slashes.
// "C:\game\data\a.txt" with the root "game/data" leaves "/a.txt", and then "a.txt".
std::string FileHelper::AbsoluteToRelativePath(const std::string& rootPath, const std::string& absolutePath) {
  std::string path = WithForwardSlashes(absolutePath);
  const size_t root = path.rfind(rootPath);
  if (root == std::string::npos) return path;
  path.erase(0, root + rootPath.size());
  return path.starts_with('/') ? path.substr(1) : path;
}

// Without a "." the search gives npos, and the name comes back whole.
std::string FileHelper::GetPathWithoutExtension(const std::string& fullName) {
  return fullName.substr(0, fullName.rfind('.'));
}

// The width is a minimum: 1234 with three digits stays "1234". A negative minimum counts as 0,
// which pads nothing.
std::string FileHelper::CreateFileName(const std::string& path, int no, const std::string& suffix, int minDigits) {
  return fmt::format("{}{:0{}}{}", path, no, std::max(minDigits, 0), suffix);
}

void FileHelper::WriteBytesToFile(const std::string& path, std::string_view bytes, int64_t length) {
  CreateParentFolder(path);
  CreateAssetbundleFile(path, bytes, length);
}

void FileHelper::WriteTextToFile(const std::string& path, std::string_view text) {
  WriteBytesToFile(path, text, std::ssize(text));
}

void FileHelper::CreateAssetbundleFile(const std::string& path, std::string_view bytes, int64_t length) {
  // Checked before the pending file is made, so a refused call leaves the target alone. Ten bytes
  // with a length of 4 write the first four, and with 12 they throw. Empty bytes pass with any
  // length and write an empty file, as does a length below 0.
  if (!bytes.empty() && length > std::ssize(bytes)) throw std::out_of_range("Fewer bytes than are to be written");
  // Written beside the target and put in its place whole: a bundle is copied only where none exists, so one cut
  // short by a kill would otherwise fail every later load.
  engine::PendingFile file(path);
  file.Write(bytes.substr(0, std::max<int64_t>(length, 0)));
  file.Commit();
}

bool FileHelper::CopyFile(const std::string& src, const std::string& dest, bool overwrite) {
  if (!IsFile(src)) return false;
  CreateParentFolder(dest);
  // Without `overwrite`, an existing target throws; false is kept for a missing source.
  fs::copy_file(src, dest, overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none);
  return true;
}

// Files copied before a failure stay where they are.
bool FileHelper::CopyDirectoryAllChildren(const std::string& srcFolder, const std::string& destFolder,
                                          const Names& ignoreExtensions, const Names& ignoreFolders, bool isCover,
                                          const TextCallback& notifyCallback) {
  return TryOrLog([&] {
    TreeCopy{ignoreExtensions, ignoreFolders, isCover, notifyCallback}.Run(srcFolder, destFolder);
  });
}

bool FileHelper::CopyDirectoryToFlatFolder(const std::string& src, const std::string& dest,
                                           const Names& ignoreExtensions) {
  return TryOrLog([&] {
    // The closing slash is removed along with the source, so "/pack/ui/a/b.png" from "/pack/ui"
    // becomes "a/b.png" and then "a_b.png", without a leading "_".
    const std::string source = WithSlash(WithForwardSlashes(src));
    ConfirmDirectory(dest);
    for (const fs::path& file : ListFilesInTree(source)) {
      if (IsIgnoreFile(file, ignoreExtensions)) continue;
      const std::string target =
          WithSlash(dest) + ReplaceAll(ReplaceAll(WithForwardSlashes(file), source, ""), "/", "_");
      Log::Info("{}\n=>\n{}", file.string(), target);
      fs::copy_file(file, target, fs::copy_options::overwrite_existing);
    }
  });
}

// Compares from the last "." of the name, with case: "a.tar.gz" counts as ".gz". A name without a
// "." yields "", which matches only an empty entry in the list.
bool FileHelper::IsIgnoreFile(const std::string& fileName, const Names& ignoreExtensions) {
  const std::string name = fs::path(fileName).filename();
  return std::ranges::count(ignoreExtensions, name.substr(std::min(name.rfind('.'), name.size()))) > 0;
}

// Adding the slash and then taking the parent makes "/a/cache" and "/a/cache/" both give "cache".
// Only this last name is compared; folders below an ignored one are skipped because TreeCopy does
// not enter it.
bool FileHelper::IsIgnoreFolder(const std::string& fullName, const Names& ignoreFolders) {
  return std::ranges::count(ignoreFolders, fs::path(WithSlash(fullName)).parent_path().filename().string()) > 0;
}

void FileHelper::DeleteFile(const std::string& path, const std::string& name) { fs::remove(path + name); }

bool FileHelper::DeleteFiles(const std::string& path, const std::string& filesName) {
  const std::string file = path + '/' + filesName;
  // Takes the place of exceptions, so a removal that fails gives false.
  std::error_code ignored;
  return fs::is_directory(path, ignored) && IsFile(file) && fs::remove(file, ignored);
}

// The filter is tested on direct children only: a folder that goes takes its content along, hidden
// files included. Hidden | Directory is 18, which keeps dot files and folders, while a plain file
// has 128 & 18 = 0 and is removed.
void FileHelper::DeleteAllChild(const std::string& path, FileAttributes filter) {
  if (!fs::is_directory(path)) return;
  for (const fs::path& entry : ListEntries(path)) {
    if ((static_cast<int>(AttributesOf(entry)) & static_cast<int>(filter)) == 0) fs::remove_all(entry);
  }
}

int64_t FileHelper::GetFileSize(const std::string& filePath) {
  return IsFile(filePath) ? static_cast<int64_t>(fs::file_size(filePath)) : 0;
}

int FileHelper::GetAllFileSize(const std::string& filePath) {
  if (!fs::is_directory(filePath)) return 0;
  int64_t total = 0;
  // Rounding comes before adding: files of 1500 and 1000 bytes count as 1 + 0 = 1.
  for (const fs::path& file : ListFilesInTree(filePath)) total += GetFileSize(file) / KIB;
  return static_cast<int>(total);
}

uint32_t FileHelper::GetFileCrc(const std::string& filePath) { return IsFile(filePath) ? Crc32OfFile(filePath) : 0; }

}  // namespace baselib
