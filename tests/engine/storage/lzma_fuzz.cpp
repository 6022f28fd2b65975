#include <cstdlib>

#include "engine/storage/archive/lzma_file.h"
#include "engine/storage/file.h"
#include "engine/storage/format_error.h"
#include "support/engine_test.h"

/// As the game unpacks, under a manifest's size: a small stream must not grow past it.
constexpr uint64_t MAX_SIZE = 1 << 20;

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  const std::filesystem::path& folder = test::TemporaryFolder();
  engine::WriteFile(folder / "packed", {data, size});
  std::filesystem::remove(folder / "unpacked");
  try {
    engine::DecompressLzmaFile(folder / "packed", folder / "unpacked", MAX_SIZE);
  } catch (const engine::FormatError&) {
  }
  std::error_code missing;
  if (std::filesystem::file_size(folder / "unpacked", missing) > MAX_SIZE && !missing) std::abort();
  return 0;
}
