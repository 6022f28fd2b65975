#include "engine/base/memory.h"

#include <atomic>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {

/// A picture of 512 by 512 pixels. Smaller blocks come and go too often to ask the system for each.
constexpr int LARGE_BLOCK = 1 << 20;

std::atomic<bool> s_isReturnAskedFor = false;

}  // namespace

void Memory::ReturnLargeBlocksAtOnce() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
#endif
}

void Memory::ReturnFreePages() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

void Memory::ReturnFreePagesSoon() { s_isReturnAskedFor = true; }

void Memory::ReturnAskedForFreePages() {
  if (s_isReturnAskedFor.exchange(false)) ReturnFreePages();
}

}  // namespace engine
