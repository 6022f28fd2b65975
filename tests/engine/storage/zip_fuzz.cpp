#include <cstdlib>

#include "engine/storage/archive/zip_reader.h"
#include "support/engine_test.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  const std::filesystem::path& parent = test::TemporaryFolder();
  try {
    engine::ZipReader::FromBytes({data, size}).ExtractTo(parent / "out");
  } catch (const std::runtime_error&) {
  }
  std::filesystem::remove_all(parent / "out");
  if (!std::filesystem::is_empty(parent)) std::abort();
  return 0;
}
