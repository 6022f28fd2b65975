#pragma once

#include <string>
#include <vector>

#include "engine/storage/archive/zip_writer.h"

namespace baselib {

/// Unpacks and packs zip archives. Failures reach the caller as exceptions.
class ZipHelper {
 public:
  /// Unpacks an archive file into a folder. An entry that would land outside it, more than the settings' size limit in
  /// all, or too little free space left on the disk fails the whole call before anything is written; it is also
  /// logged.
  static void UnzipFile(const std::string& srcDirPath, const std::string& destDirPath);

  /// Packs a folder's tree.
  static void CreateZip(const std::string& sourceFilePath, const std::string& destinationZipFilePath);
  /// Packs files and folders under their paths from `parentPath`.
  static void CreateZip(const std::vector<std::string>& files, const std::string& parentPath, const std::string& dest);

 private:
  static void CreateZipFiles(const std::string& sourceFilePath, const std::string& rootPath, engine::ZipWriter& zip);
  static void CreateZipFiles(const std::vector<std::string>& files, const std::string& rootPath,
                             engine::ZipWriter& zip);
};

}  // namespace baselib
