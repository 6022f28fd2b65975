#pragma once

#include <string>
#include <vector>

#include "appshell/debug/daddy_command_attribute.h"

namespace appshell {

/// The developer commands. The marked ones, without arguments, are the buttons of the Daddy window's grid; the text
/// commands take and give text, for a console to call.
class DaddyCommands {
 public:
  static constexpr const char* DONE = ">>> DONE <<<\n";

  /// Every marked command, in order.
  static std::vector<DaddyCommandAttribute> Marked();

  static void ShowLogWindow();
  static void HideMainWindow();

  static std::string LoadScene(const std::string& sceneName);
  static std::string ShowPlayingSound(const std::string& para);
  /// "key,value": the preference's old value and the new, which is saved.
  static std::string WriteKeyStringValue(const std::string& vals);
  static std::string WriteKeyIntValue(const std::string& vals);
  static std::string WriteKeyFloatValue(const std::string& vals);
  static std::string OpenPath(const std::string& path);
};

}  // namespace appshell
