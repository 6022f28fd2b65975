#pragma once

#include <filesystem>

#include "bake/driver/plan.h"

namespace bake {

/// Packages the kinds of source that the game reads as they are written.
void PlanCopies(Plan& plan);

/// Packages the system's copies of the game's two fonts under fonts/, and the other names that they go by.
void PlanFonts(Plan& plan);

std::filesystem::path LatinFontFile();

}  // namespace bake
