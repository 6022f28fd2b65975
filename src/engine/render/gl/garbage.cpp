#include "engine/render/gl/garbage.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& Deletions() {
  // Never destroyed, since static textures come here as the process ends.
  static auto* deletions = new std::vector<std::function<void()>>;
  return *deletions;
}

}  // namespace

void DeleteLater(std::function<void()> deletion) { Deletions().push_back(std::move(deletion)); }

void RunDeletions() {
  for (const auto& deletion : std::exchange(Deletions(), {})) deletion();
}

}  // namespace engine
