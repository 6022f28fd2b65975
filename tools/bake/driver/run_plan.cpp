#include "bake/driver/run_plan.h"

#include <algorithm>
#include <deque>

#include "bake/driver/output_folder.h"
#include "bake/driver/parallel.h"

namespace bake {
namespace {

/// A job whose result this bake wants.
struct Step {
  const Job* job = nullptr;
  std::string key;
  std::optional<Files> result;
  std::vector<Step*> needs;
};

std::string KeyOf(const Job& job) {
  std::string rest = job.name;
  for (const Job& need : job.needs) rest += KeyOf(need);
  return Digest(job.key).Add(rest).Hex();
}

void Make(Step& step, const Cache& cache) {
  std::vector<Files> needs;
  for (Step* need : step.needs) {
    if (!need->result) return;
    needs.push_back(std::move(*need->result));
  }
  step.result = step.job->make(needs);
  cache.Store(step.key, *step.result);
}

/// Gives each step its result, from the cache or else by making it after all that it needs.
void Resolve(std::deque<Step>& steps, const Cache& cache, BakeReport& report) {
  report.errors.merge(RunInParallel(steps.size(), [&](std::size_t i) { steps[i].result = cache.Load(steps[i].key); }));

  std::vector<Step*> missing;
  std::deque<Step> needs;
  for (Step& step : steps) {
    if (step.result) continue;
    missing.push_back(&step);
    for (const Job& need : step.job->needs) step.needs.push_back(&needs.emplace_back(Step{&need, KeyOf(need)}));
  }
  if (!needs.empty()) Resolve(needs, cache, report);

  report.errors.merge(RunInParallel(missing.size(), [&](std::size_t i) { Make(*missing[i], cache); }));
  report.jobsRun += static_cast<int>(missing.size());
}

}  // namespace

BakeReport RunPlan(const Plan& plan, const Cache& cache, const std::filesystem::path& packagedFolder) {
  OutputFolder output(packagedFolder);
  std::set<std::string> upToDate;
  std::deque<Step> steps;
  for (const Job& job : plan.Jobs()) {
    std::string key = KeyOf(job);
    if (output.Holds(key)) {
      upToDate.insert(std::move(key));
    } else {
      steps.push_back({&job, std::move(key)});
    }
  }
  output.KeepOnly(upToDate);

  BakeReport report;
  Resolve(steps, cache, report);
  report.errors.merge(RunInParallel(steps.size(), [&](std::size_t i) {
    if (steps[i].result) output.Write(steps[i].key, *steps[i].result);
  }));
  // While a source is broken its last good output stays, and the game still runs.
  if (report.errors.empty()) output.RemoveStaleFiles();
  output.SaveList();
  return report;
}

}  // namespace bake
