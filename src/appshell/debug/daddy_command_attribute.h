#pragma once

#include <functional>
#include <string>

namespace appshell {

/// Marks a developer command for the Daddy window's grid: its label, and the operation with its name.
struct DaddyCommandAttribute {
  std::string msg;
  std::string methodName;
  std::function<void()> CommandInvoker;
};

}  // namespace appshell
