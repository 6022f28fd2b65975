#pragma once

#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "appshell/bridge/android_layer.h"

namespace test {

/// A platform that answers from a table and lists the requests that expect no answer, as "CODE PARAMETER".
struct ScriptedLayer final : appshell::AndroidLayer {
  void android_callaction_void(int action, const std::string& param) override {
    requests.push_back(fmt::format("{} {}", action, param));
  }
  void android_callaction_void_callback(int action, int tag, const std::string& param) override {
    requests.push_back(fmt::format("{} #{} {}", action, tag, param));
  }
  std::string android_callaction_retstring(int action, const std::string&) override { return answers[action]; }
  std::string android_call_action_return_string(int action, const std::string&) override { return answers[action]; }

  std::map<int, std::string> answers;
  std::vector<std::string> requests;
};

}  // namespace test
