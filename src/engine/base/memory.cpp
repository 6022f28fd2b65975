#include "engine/base/memory.h"

#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/base/loop.h"

namespace engine {
namespace {

/// A picture of 512 by 512 pixels. Smaller blocks come and go too often to ask the system for each.
constexpr int LARGE_BLOCK = 1 << 20;

bool s_isReturnPosted = false;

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

void Memory::ReturnFreePagesSoon() {
  if (std::exchange(s_isReturnPosted, true)) return;
  Loop::Post([] {
    s_isReturnPosted = false;
    ReturnFreePages();
  });
}

}  // namespace engine
