#pragma once

#include <functional>
#include <set>
#include <string>

namespace bake {

/// Calls `work` for 0 to `count` - 1 on all cores. Gives the messages of what the calls threw.
std::set<std::string> RunInParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace bake
