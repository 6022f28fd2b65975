#pragma once

#include "bake/driver/plan.h"

namespace bake {

/// Adds a check of each rig: its text, and that the drawings have the parts that it shows.
void PlanRigs(Plan& plan);

}  // namespace bake
