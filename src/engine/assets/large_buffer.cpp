/*
 * Hints to the kernel that the whole large pages inside a block of memory should be backed by huge
 * pages.
 */
#include "engine/assets/large_buffer.h"

#include <memory>

#include <sys/mman.h>

namespace engine {

void PreferLargePages(void* memory, std::size_t size) {
  constexpr std::size_t LARGE_PAGE = 2 << 20;
  // std::align moves memory up to the next 2 MiB boundary and takes the skipped bytes off size, or
  // returns null when no whole large page fits. A 5 MiB block that begins 1 MiB past a boundary
  // leaves 4 MiB, all of it advised. The result of madvise is ignored, as the memory works either
  // way.
  if (std::align(LARGE_PAGE, LARGE_PAGE, memory, size)) madvise(memory, size - size % LARGE_PAGE, MADV_HUGEPAGE);
}

}  // namespace engine
