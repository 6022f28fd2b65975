#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "bake/driver/cache.h"
#include "bake/driver/plan.h"

namespace bake {

/// What a bake did.
struct BakeReport {
  /// How many jobs had to run, the cache having no result for them.
  int jobsRun = 0;
  std::set<std::string> errors;
};

/// Brings the packaged folder up to date with the plan. A job that fails stops only those that need it.
BakeReport RunPlan(const Plan& plan, const Cache& cache, const std::filesystem::path& packagedFolder);

}  // namespace bake
