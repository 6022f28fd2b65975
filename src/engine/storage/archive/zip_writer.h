#pragma once

#include <ctime>
#include <deque>
#include <filesystem>
#include <string>

struct zip;

namespace engine {

/// Packs a zip archive at the best deflate level. The file is replaced by Finish and not before. Failures are
/// std::runtime_error.
class ZipWriter {
 public:
  /// A fixed time for entries, with which the same content always gives the same archive.
  static constexpr std::time_t NO_TIME = 0;

  explicit ZipWriter(std::filesystem::path path);
  ZipWriter(const ZipWriter&) = delete;
  ZipWriter& operator=(const ZipWriter&) = delete;
  ~ZipWriter();

  void Add(const std::string& name, std::string content, std::time_t modified = NO_TIME);
  void Finish();

 private:
  void Check(bool succeeded) const;

  std::filesystem::path m_path;
  zip* m_archive;
  std::deque<std::string> m_contents;
};

}  // namespace engine
