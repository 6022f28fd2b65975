/*
 * Shares out indices among threads through one atomic counter, so each index is taken once and a
 * slow call holds up only its own thread. A call that throws does not stop the rest, and equal
 * messages merge into one.
 */
#include "bake/driver/parallel.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace bake {

std::set<std::string> RunInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::set<std::string> errors;
  std::mutex errorsMutex;
  std::atomic<std::size_t> next = 0;
  const auto takeWork = [&] {
    for (std::size_t index = next++; index < count; index = next++) {
      try {
        work(index);
      } catch (const std::exception& error) {
        const std::scoped_lock lock(errorsMutex);
        errors.insert(error.what());
      }
    }
  };
  const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
  std::vector<std::thread> threads;
  while (threads.size() < std::min(count, cores)) threads.emplace_back(takeWork);
  for (std::thread& thread : threads) thread.join();
  return errors;
}

}  // namespace bake
