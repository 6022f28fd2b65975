#pragma once

#include "bake/driver/plan.h"

namespace bake {

/// Adds a job for each atlas, which needs a job for each of its drawings.
void PlanArt(Plan& plan);

}  // namespace bake
