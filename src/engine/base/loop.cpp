/*
 * Runs a frame as lists of work: posted work once, then the phases in order, each preceded by the
 * work between phases. The clock moves first, so all of it sees the new frame's time.
 */
#include "engine/base/loop.h"

#include <array>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/time.h"

namespace engine {
namespace {

using WorkList = std::vector<std::function<void()>>;

// Sized by Cleanup, which must therefore stay the last phase.
std::array<WorkList, static_cast<int>(Phase::Cleanup) + 1> phases;
WorkList betweenPhases;
std::mutex postedLock;
WorkList posted;

void Run(const WorkList& list) {
  for (const auto& work : list) RunGuarded("the frame loop", work);
}

WorkList TakePosted() {
  const std::lock_guard lock(postedLock);
  // Emptied before any of it runs, so work that posts again waits for the next frame.
  return std::exchange(posted, {});
}

}  // namespace

void Loop::Add(Phase phase, std::function<void()> work) { phases[static_cast<int>(phase)].push_back(std::move(work)); }

void Loop::AddBetweenPhases(std::function<void()> work) { betweenPhases.push_back(std::move(work)); }

void Loop::Post(std::function<void()> work) {
  const std::lock_guard lock(postedLock);
  posted.push_back(std::move(work));
}

void Loop::Step() {
  Time::BeginFrame();
  Log::Flush();
  Run(TakePosted());
  for (const WorkList& phase : phases) {
    Run(betweenPhases);
    Run(phase);
  }
}

}  // namespace engine
