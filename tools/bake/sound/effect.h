#pragma once

#include <string_view>

#include "bake/sound/clip.h"
#include "bake/sound/layer.h"

namespace bake {

/// Whether a line of this kind makes sound by itself, not through a recipe.
bool IsBasicLayer(std::string_view kind);

/// Renders one of a `RecipeBook`'s sounds.
Clip RenderEffect(const Layer& sound);

}  // namespace bake
