#pragma once

#include <functional>
#include <future>
#include <string>

#include "baselib/common.h"

namespace baselib {

/// Runs one piece of work on a thread of its own from when it starts, hands the resulting text to a callback on the
/// main thread and destroys its object.
class BackgroundJob : public Component {
 public:
  std::function<std::string()> work;
  std::function<void(const std::string&)> onFinished;

 private:
  void Started() override { m_thread = std::async(std::launch::async, std::move(work)); }
  void Update() override;

  std::future<std::string> m_thread;
};

}  // namespace baselib
