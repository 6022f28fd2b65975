#pragma once

#include <cstddef>

namespace engine {

/// Asks the system to back this memory with large pages where it can.
void PreferLargePages(void* memory, std::size_t size);

/// A zeroed string or byte vector. Touching megabytes of fresh memory a small page at a time takes longer than decoding
/// a picture into it.
template <class Bytes>
Bytes LargeBuffer(std::size_t size) {
  Bytes bytes;
  bytes.reserve(size);
  PreferLargePages(bytes.data(), size);
  bytes.resize(size);
  return bytes;
}

}  // namespace engine
