#include "engine/storage/archive/lzma_file.h"
#include "engine/storage/file.h"
#include "engine/storage/format_error.h"
#include "support/engine_test.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  const std::filesystem::path& folder = test::TemporaryFolder();
  engine::WriteFile(folder / "packed", {data, size});
  try {
    engine::DecompressLzmaFile(folder / "packed", folder / "unpacked");
  } catch (const engine::FormatError&) {
  }
  return 0;
}
