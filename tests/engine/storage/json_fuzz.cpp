#include <cstdlib>

#include "sample_records.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  using namespace engine;
  std::string written;
  try {
    written = ToJson(FromJson<test::Cargo>({data, size}));
  } catch (const FormatError&) {
    return 0;
  }
  // What was accepted must be written as a text that reads back the same. Empty fields are written out, which deepens
  // it.
  if (std::ranges::count(written, '{') < Json::MAX_DEPTH / 2 && ToJson(FromJson<test::Cargo>(written)) != written) {
    std::abort();
  }
  return 0;
}
