#pragma once

#include <string_view>
#include <vector>

#include "bake/art/art_library.h"
#include "bake/driver/plan.h"

namespace bake {

/// Packs pictures onto as few and as small pages as it can, and gives the atlas's index and pages as packaged files.
Files PackAtlas(std::string_view name, std::vector<PaintedPicture> pictures);

}  // namespace bake
