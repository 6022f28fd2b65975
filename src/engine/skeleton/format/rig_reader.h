#pragma once

#include <functional>
#include <string>

#include "engine/assets/node.h"
#include "engine/skeleton/rig.h"

namespace engine {

/// Says whether there is a picture of this name: in the game a baked one, in the bake one that a source would give.
using PictureTest = std::function<bool(const std::string& name)>;

/// Reads a rig's file, whose format docs/assets.md describes. Throws LoadError.
Rig ReadRig(std::string name, const Node& file, const PictureTest& hasPicture);

}  // namespace engine
