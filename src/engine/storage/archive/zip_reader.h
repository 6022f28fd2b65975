#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/file.h"

struct zip;

namespace engine {

/// An open zip archive. Damage, also a wrong CRC or length, is a FormatError.
class ZipReader {
 public:
  static ZipReader FromFile(const std::filesystem::path& path);
  static ZipReader FromBytes(std::string bytes);

  /// The entries' names as stored and in their order; a folder's ends in "/".
  const std::vector<std::string>& Names() const { return m_names; }

  /// Hands over the content of the entry with that place in Names(), piece by piece.
  void Read(size_t entry, const ByteSink& sink) const;
  /// The whole entry, which may unpack to at most MAX_READ_BYTES.
  std::string Read(size_t entry) const;

  /// What all entries together say that they unpack to. No entry is read past what it says.
  uint64_t UnpackedSize() const;

  /// Unpacks everything as plain files and folders. If any entry would land outside the folder, or the entries would
  /// unpack to more than `maxSize` bytes, nothing is written; a damaged entry leaves no file.
  void ExtractTo(const std::filesystem::path& folder, uint64_t maxSize = UINT64_MAX) const;

 private:
  struct Closer {
    void operator()(zip* archive) const;
  };

  ZipReader(std::unique_ptr<const std::string> bytes, zip* archive);

  std::unique_ptr<const std::string> m_bytes;
  std::unique_ptr<zip, Closer> m_archive;
  std::vector<std::string> m_names;
};

}  // namespace engine
