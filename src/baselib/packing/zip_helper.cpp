/*
 * Unpacks archives after checking disk space, and packs files into new ones by walking folders
 * recursively. Both CreateZip calls open a writer, pass it down with the root path to strip, and
 * finish it once the entries are in.
 */
#include "baselib/packing/zip_helper.h"

#include "baselib/common.h"
#include "baselib/download/download_limits.h"
#include "baselib/files/folder_listing.h"
#include "baselib/text/strings.h"
#include "engine/base/wall_clock.h"
#include "engine/storage/archive/zip_reader.h"

namespace baselib {

namespace fs = std::filesystem;

void ZipHelper::UnzipFile(const std::string& srcDirPath, const std::string& destDirPath) {
  try {
    const ZipReader archive = ZipReader::FromFile(srcDirPath);
    // Clamped because a total above INT64_MAX would turn negative in the cast.
    const auto size = static_cast<int64_t>(std::min<uint64_t>(archive.UnpackedSize(), INT64_MAX));
    if (!DownloadLimits::HasRoomFor(destDirPath, size)) {
      throw std::system_error(std::make_error_code(std::errc::no_space_on_device),
                              fmt::format("Unpacking {} bytes would leave too little free space for the saves", size));
    }
    archive.ExtractTo(destDirPath, DownloadLimits::SizeLimit());
  } catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
    throw;
  }
}

void ZipHelper::CreateZip(const std::string& sourceFilePath, const std::string& destinationZipFilePath) {
  ZipWriter zip(destinationZipFilePath);
  // Joining an empty part adds a final separator, so "data/in" becomes "data/in/" and
  // "data/in/a/b.txt" is stored as "a/b.txt", without a leading slash.
  CreateZipFiles(sourceFilePath, fs::path(sourceFilePath) / "", zip);
  zip.Finish();
}

void ZipHelper::CreateZip(const std::vector<std::string>& files, const std::string& parentPath,
                          const std::string& dest) {
  ZipWriter zip(dest);
  CreateZipFiles(files, fs::path(parentPath) / "", zip);
  zip.Finish();
}

void ZipHelper::CreateZipFiles(const std::string& sourceFilePath, const std::string& rootPath, ZipWriter& zip) {
  const std::vector<fs::path> entries = ListEntries(sourceFilePath);
  CreateZipFiles(std::vector<std::string>(entries.begin(), entries.end()), rootPath, zip);
}

void ZipHelper::CreateZipFiles(const std::vector<std::string>& files, const std::string& rootPath, ZipWriter& zip) {
  for (const std::string& file : files) {
    if (fs::is_directory(file)) {
      // The root stays the same at every depth. A folder gets no entry itself, so an empty one is
      // left out.
      CreateZipFiles(file, rootPath, zip);
    } else {
      const auto now = static_cast<std::time_t>(WallClock::UtcNow().UnixSeconds());
      // Each file is read whole into memory and stamped with the packing time, not its own.
      zip.Add(ReplaceAll(ReplaceAll(file, rootPath, ""), "\\", "/"), ReadFile(file), now);
    }
  }
}

}  // namespace baselib
