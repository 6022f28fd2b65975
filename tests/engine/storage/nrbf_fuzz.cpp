#include "sample_records.h"

extern "C" size_t LLVMFuzzerMutate(char* data, size_t size, size_t maxSize);

/// Chance would hardly ever spell a whole stream, so short inputs are replaced by a sound one to start from.
extern "C" size_t LLVMFuzzerCustomMutator(char* data, size_t size, size_t maxSize, unsigned) {
  constexpr size_t HEADER_SIZE = 17;
  if (size < HEADER_SIZE) size = engine::ToNrbf(test::FullCargo()).copy(data, maxSize);
  return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  try {
    engine::FromNrbf<test::Cargo>({data, size});
  } catch (const engine::FormatError&) {
  }
  return 0;
}
