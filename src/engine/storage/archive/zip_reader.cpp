/*
 * Opens a zip archive with libzip, from a file or from bytes in memory, and lists its entry names
 * once. The place in that list is the number by which entries are read. The piecewise Read holds
 * each entry to its stated size; the whole Read and ExtractTo are built on it. ExtractTo settles
 * the total size and every target path before it unpacks the first entry.
 */
#include "engine/storage/archive/zip_reader.h"

#include <algorithm>

#include <fmt/format.h>
#include <zip.h>

#include "engine/storage/format_error.h"
#include "engine/storage/pending_file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr size_t CHUNK_SIZE = 64 * 1024;

/// Takes over a source that was made by `create`.
template <class Create>
zip_t* Open(std::string_view what, const Create& create) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = create(&error);
  zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
  // Copied, since the text belongs to the error and goes with zip_error_fini.
  const std::string reason = zip_error_strerror(&error);
  zip_error_fini(&error);
  if (archive) return archive;
  // The archive takes over the source only when it opens, so after a failure it is still ours to
  // free.
  zip_source_free(source);
  throw FormatError(fmt::format("Cannot open {}: {}", what, reason));
}

/// Follows ".." and the links that already lie in the folder, as the file system would.
fs::path ResolveInside(const fs::path& root, const std::string& name) {
  fs::path target = fs::weakly_canonical((root / name).lexically_normal());
  // Compares whole path components: with the root /out, /out/a is inside, while /out2/a and /a are
  // not.
  const bool isInside = std::ranges::mismatch(root, target).in1 == root.end();
  // A name such as "./" leads to the root itself. That is fine for a folder, but a file there
  // would take the place of the root.
  const bool namesRoot = target == root || target == root / "";
  if (name.starts_with('/') || !isInside || (namesRoot && !name.ends_with('/'))) {
    throw FormatError(fmt::format("The zip entry \"{}\" would land outside its folder", name));
  }
  return target;
}

}  // namespace

// Closes the archive without writing anything back.
void ZipReader::Closer::operator()(zip* archive) const { zip_discard(archive); }

ZipReader ZipReader::FromFile(const fs::path& path) {
  const auto create = [&](zip_error_t* error) { return zip_source_file_create(path.c_str(), 0, -1, error); };
  return {nullptr, Open(path.string(), create)};
}

ZipReader ZipReader::FromBytes(std::string bytes) {
  // The library would take no bytes at all for an archive without entries.
  if (bytes.empty()) throw FormatError("Cannot open the archive: it is empty");
  // libzip reads from these bytes without a copy, so they must outlive the archive and stay where
  // they are. The string is on the heap because moving a short string would move its characters as
  // well. m_bytes is declared before m_archive and is therefore destroyed after it.
  auto kept = std::make_unique<const std::string>(std::move(bytes));
  const auto create = [&](zip_error_t* error) {
    return zip_source_buffer_create(kept->data(), kept->size(), 0, error);
  };
  zip_t* archive = Open("the archive", create);
  return {std::move(kept), archive};
}

ZipReader::ZipReader(std::unique_ptr<const std::string> bytes, zip* archive)
    : m_bytes(std::move(bytes)), m_archive(archive) {
  // If a name cannot be read, m_archive already owns the archive and closes it.
  for (zip_int64_t entry = 0; entry < zip_get_num_entries(archive, 0); ++entry) {
    const char* name = zip_get_name(archive, entry, ZIP_FL_ENC_GUESS);
    if (!name) throw FormatError(zip_strerror(archive));
    m_names.emplace_back(name);
  }
}

// The sink may have received pieces before a failure shows, so a caller must drop them when this
// throws.
void ZipReader::Read(size_t entry, const ByteSink& sink) const {
  const auto failure = [&](std::string_view reason) {
    return FormatError(fmt::format("Cannot read the zip entry \"{}\": {}", m_names.at(entry), reason));
  };
  zip_stat_t stated;
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(m_archive.get(), entry, 0), zip_fclose);
  if (!file || zip_stat_index(m_archive.get(), entry, 0, &stated) != 0) throw failure(zip_strerror(m_archive.get()));

  std::vector<char> chunk(CHUNK_SIZE);
  uint64_t total = 0;
  // Only 0 ends the loop. An error is negative and enters the body, as does a wrong CRC, which
  // libzip finds at the end of the data.
  while (const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size())) {
    if (count < 0) throw failure(zip_file_strerror(file.get()));
    total += count;
    // Tested before the sink is called, so that the limits based on UnpackedSize hold for the real
    // output too.
    if (total > stated.size) throw failure("it is longer than it says");
    sink({chunk.data(), static_cast<size_t>(count)});
  }
  if (total < stated.size) throw failure("it is shorter than it says");
}

std::string ZipReader::Read(size_t entry) const {
  std::string content;
  Read(entry, [&](std::string_view bytes) {
    // Held whole, so bounded as every file that is read whole: a small archive can unpack to far more.
    if (content.size() + bytes.size() > MAX_READ_BYTES) {
      throw FormatError(fmt::format("Cannot read the zip entry \"{}\": it unpacks to more than {} bytes",
                                    m_names.at(entry), MAX_READ_BYTES));
    }
    content += bytes;
  });
  return content;
}

uint64_t ZipReader::UnpackedSize() const {
  uint64_t total = 0;
  for (size_t entry = 0; entry < m_names.size(); ++entry) {
    zip_stat_t stated;
    if (zip_stat_index(m_archive.get(), entry, 0, &stated) != 0) throw FormatError(zip_strerror(m_archive.get()));
    // Stops at the largest value instead of wrapping: with 10 left, a size of 20 adds 10. A
    // wrapped sum could pass the test in ExtractTo.
    total += std::min<uint64_t>(stated.size, UINT64_MAX - total);
  }
  return total;
}

void ZipReader::ExtractTo(const fs::path& folder, uint64_t maxSize) const {
  if (const uint64_t size = UnpackedSize(); size > maxSize) {
    throw FormatError(fmt::format("The archive would unpack to {} bytes, more than {}", size, maxSize));
  }
  fs::create_directories(folder);
  // The folder must exist by now, as canonical fails on a missing path.
  const fs::path root = fs::canonical(folder);
  std::vector<fs::path> targets;
  for (const std::string& name : m_names) targets.push_back(ResolveInside(root, name));

  for (size_t entry = 0; entry < targets.size(); ++entry) {
    if (m_names[entry].ends_with('/')) {
      fs::create_directories(targets[entry]);
      continue;
    }
    // An archive need not have entries for the folders that its files lie in.
    CreateParentFolder(targets[entry]);
    PendingFile file(targets[entry]);
    Read(entry, [&](std::string_view bytes) { file.Write(bytes); });
    // Not reached if Read throws. The files of earlier entries stay.
    file.Commit();
  }
}

}  // namespace engine
