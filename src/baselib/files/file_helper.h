#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "baselib/common.h"
#include "baselib/text/text_encoding.h"
#include "engine/render/texture.h"
#include "engine/storage/json.h"

namespace baselib {

/// Flags that describe a file or folder; combine them with `|`.
enum class FileAttributes { None = 0, ReadOnly = 1, Hidden = 2, Directory = 16, Normal = 128, Link = 1024 };

constexpr FileAttributes operator|(FileAttributes a, FileAttributes b) {
  return static_cast<FileAttributes>(static_cast<int>(a) | static_cast<int>(b));
}

/// Whole-file reads, writes, copies and deletes, and path arithmetic. A path with "://" is read through a web request.
/// Unless said otherwise, a failure of the file system reaches the caller as a std::system_error.
class FileHelper {
 public:
  using Names = std::vector<std::string>;
  using TextCallback = std::function<void(const std::string&)>;
  using TextureCallback = std::function<void(std::shared_ptr<Texture>)>;

  /// A folder in the writable one, created if missing, without a trailing "/".
  static std::string GetWritableFolderPath(const std::string& folder);
  static std::string GetCachesFolderPath(const std::string& folder) { return GetWritableFolderPath(folder); }
  /// With a trailing "/".
  static std::string GetTemporaryFolderPath();
  static void ConfirmDirectory(const std::string& dir);

  /// What follows the last occurrence of the root; the whole path if there is none.
  static std::string AbsoluteToRelativePath(const std::string& rootPath, const std::string& absolutePath);
  /// Cuts at the last ".", even one in a folder's name.
  static std::string GetPathWithoutExtension(const std::string& fullName);
  /// ("shot_", 7, ".png", 3) gives "shot_007.png".
  static std::string CreateFileName(const std::string& path, int no, const std::string& suffix, int minDigits);

  /// "" for a missing file, which is logged, and for a request that fails or takes more than 10 s.
  static std::string ReadFileAllText(const std::string& fullPath, TextEncoding encoding = TextEncoding::Utf8);
  /// Has no time limit. For a missing local file the callback is not called.
  static Routine ReadFileAllText(std::string fullPath, TextCallback onFinished);
  static Routine ReadFileAllText(std::string fullPath, TextEncoding encoding, TextCallback onFinished);
  /// Only a path with "://" is read; any other gives none.
  static std::shared_ptr<Texture> ReadTexture(const std::string& fullPath);
  static Routine ReadTexture(std::string fullPath, TextureCallback onFinished);

  /// The same for a path in the packaged folder.
  static std::string ReadStreamingAssetsFileAllText(const std::string& path);
  static Routine ReadStreamingAssetsFileAllText(const std::string& path, TextCallback onFinished);
  static std::shared_ptr<Texture> ReadStreamingAssetsTexture(const std::string& path);
  static Routine ReadStreamingAssetsTexture(const std::string& path, TextureCallback onFinished);
  /// Throw FormatError unless the file is a property list with that kind of root.
  static Json::Object ReadStreamingAssetsPlist(const std::string& path);
  static Json::Array ReadStreamingAssetsPlistArray(const std::string& path);

  /// Writes the first `length` bytes, creating the folder.
  static void WriteBytesToFile(const std::string& path, std::string_view bytes, int64_t length);
  static void WriteTextToFile(const std::string& path, std::string_view text);
  /// As WriteBytesToFile, in a folder that exists.
  static void CreateAssetbundleFile(const std::string& path, std::string_view bytes, int64_t length);
  /// False when there is no source.
  static bool CopyFile(const std::string& src, const std::string& dest, bool overwrite);

  /// Copies a tree, telling the callback each file that it writes. Existing files are replaced only with `isCover`. The
  /// first failure is logged, stops the copy and gives false.
  static bool CopyDirectoryAllChildren(const std::string& srcFolder, const std::string& destFolder,
                                       const Names& ignoreExtensions = {}, const Names& ignoreFolders = {},
                                       bool isCover = false, const TextCallback& notifyCallback = {});
  /// Copies "src/a/b.png" to "dest/a_b.png". A failure is logged and gives false.
  static bool CopyDirectoryToFlatFolder(const std::string& src, const std::string& dest,
                                        const Names& ignoreExtensions = {});
  /// Extensions are listed with their dot.
  static bool IsIgnoreFile(const std::string& fileName, const Names& ignoreExtensions);
  static bool IsIgnoreFolder(const std::string& fullName, const Names& ignoreFolders);
  /// Copy one packaged file, given by its address or absolute path. A source that cannot be read is logged.
  static Routine CopyStreamingAssetsToFile(std::string src, std::string dest);
  static void SyncCopyStreamingAssetsToFile(const std::string& src, const std::string& dest);
  /// Mounts a bundle for the rest of the run and places its main asset, which is its first template.
  static Routine LoadAssetbundleFromLocal(std::string path, std::string name);

  /// The two are joined as they are: the caller supplies the "/".
  static void DeleteFile(const std::string& path, const std::string& name);
  /// Whether the file in that folder was there and is now gone.
  static bool DeleteFiles(const std::string& path, const std::string& filesName);
  /// Empties a folder of all that has none of the attributes in `filter`.
  static void DeleteAllChild(const std::string& path, FileAttributes filter = FileAttributes::None);

  /// These give 0 for what does not exist.
  static int64_t GetFileSize(const std::string& filePath);
  /// A tree's size in KiB, each file rounded down.
  static int GetAllFileSize(const std::string& filePath);
  static uint32_t GetFileCrc(const std::string& filePath);
};

}  // namespace baselib
