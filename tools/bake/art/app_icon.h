#pragma once

#include <filesystem>
#include <string_view>

#include "bake/driver/sources.h"

namespace bake {

/// Paints a drawing as a square PNG of `size` pixels on a clear ground, centred, for the desktop's icon themes.
void WriteAppIcon(const Sources& sources, std::string_view drawing, int size, const std::filesystem::path& file);

}  // namespace bake
