/*
 * Gathers entries in a libzip archive and writes them all in Finish, which comes last. libzip
 * reads the contents only then, so Add keeps them in m_contents. Without Finish the destructor
 * discards the archive and the file stays as it was.
 */
#include "engine/storage/archive/zip_writer.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <zip.h>

#include "engine/storage/archive/deflater.h"
#include "engine/storage/file.h"

namespace engine {
namespace {

constexpr std::string_view END_RECORD_SIGNATURE = "PK\x05\x06";
constexpr size_t END_RECORD_SIZE = 22;

/// The format's calendar starts in 1980, on the local clock.
std::time_t EarliestTime() {
  std::tm start{.tm_mday = 1, .tm_year = 1980 - 1900, .tm_isdst = -1};
  return std::mktime(&start);
}

}  // namespace

ZipWriter::ZipWriter(std::filesystem::path path)
    : m_path(std::move(path)), m_archive(zip_open(m_path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr)) {
  if (!m_archive) throw std::runtime_error(fmt::format("Cannot create {}", m_path.string()));
}

ZipWriter::~ZipWriter() { zip_discard(m_archive); }

void ZipWriter::Add(const std::string& name, std::string content, std::time_t modified) {
  // A deque leaves its earlier strings in place as it grows, so the pointers given to libzip stay
  // valid.
  const std::string& kept = m_contents.emplace_back(std::move(content));
  zip_source_t* source = zip_source_buffer(m_archive, kept.data(), kept.size(), 0);
  const zip_int64_t entry = source ? zip_file_add(m_archive, name.c_str(), source, ZIP_FL_OVERWRITE) : -1;
  // Once added, the source belongs to the archive; otherwise it must be freed here.
  if (entry < 0) zip_source_free(source);
  Check(entry >= 0 && zip_set_file_compression(m_archive, entry, ZIP_CM_DEFLATE, Deflater::BEST_LEVEL) == 0 &&
        zip_file_set_mtime(m_archive, entry, std::max(modified, EarliestTime()), 0) == 0);
}

void ZipWriter::Finish() {
  if (m_contents.empty()) {
    // The library writes no file for an archive without entries.
    std::string endRecord(END_RECORD_SIGNATURE);
    // The 18 bytes after the signature become zero, which states no entries.
    endRecord.resize(END_RECORD_SIZE);
    return WriteFile(m_path, endRecord);
  }
  Check(zip_close(m_archive) == 0);
  // A successful zip_close has freed the archive, so the destructor must not see it again. After a
  // failure it is still there for the message and the destructor.
  m_archive = nullptr;
}

void ZipWriter::Check(bool succeeded) const {
  if (!succeeded)
    throw std::runtime_error(fmt::format("Cannot write {}: {}", m_path.string(), zip_strerror(m_archive)));
}

}  // namespace engine
