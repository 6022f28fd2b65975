#include <cstdlib>

#include "engine/storage/archive/zip_reader.h"
#include "support/engine_test.h"

/// As the game unpacks a package, under a size limit: a small archive must not grow past it.
constexpr uint64_t MAX_SIZE = 1 << 20;

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  const std::filesystem::path& parent = test::TemporaryFolder();
  try {
    engine::ZipReader::FromBytes({data, size}).ExtractTo(parent / "out", MAX_SIZE);
  } catch (const std::runtime_error&) {
  }
  uintmax_t unpacked = 0;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(parent / "out", ignored)) {
    if (entry.is_regular_file()) unpacked += entry.file_size();
  }
  if (unpacked > MAX_SIZE) std::abort();
  std::filesystem::remove_all(parent / "out");
  if (!std::filesystem::is_empty(parent)) std::abort();
  return 0;
}
