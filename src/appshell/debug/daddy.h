#pragma once

#include <string>
#include <vector>

#include "appshell/common.h"
#include "appshell/debug/daddy_command_attribute.h"

namespace appshell {

/// A developer's window drawn over the game. It collects every line of the log from its creation on, opens itself on
/// an error or an exception or when eight fingers touch the screen, and shows a grid of developer commands or a
/// scrolling log that can be filtered.
class Daddy final : public Component {
 public:
  enum class PrintType { Error, Warning, Normal, All };

  static constexpr const char* ERROR = "{0}:\n<color=red>{1}</color>";
  static constexpr const char* WARNING = "{0}:\n<color=yellow>{1}</color>";
  static constexpr const char* NORMAL = "{0}:\n<color=white>{1}</color>";
  static constexpr int OPENING_TOUCHES = 8;

  static void Describe(Fields<Daddy>& fields);

  /// The window, made on first request when none exists.
  static Ref<Daddy> Instance();
  /// Makes one unless one exists.
  static void Start();

  void OpenOrCloseWindow(bool isOpen) { isLogWindowOpen = isOpen; }
  /// Rebuilds the colours after a change of the settings.
  void InspectorGUIUpdated();

  float BackgroundOpacity = 0.5f;
  Color BackgroundColor = BLACK;
  bool isOpen = false;
  bool isLogWindowOpen = false;
  PrintType mPrintType = PrintType::All;
  Vec2 scrollPos{1, 1};

  const std::vector<std::string>& Labels() const { return inputStrs; }
  const std::string& LogOf(PrintType type) const;

 private:
  void Created() override;
  void Update() override;
  void Disabled() override;

  void HandleLog(const LogEntry& entry);
  void AddLogEntry(PrintType pt, const char* formater, const std::string& condition, const std::string& stackTrace);
  void OnGui();
  void DrawCommands();
  void DrawLog();
  void BuildStyles();

  static inline Ref<Daddy> instance;

  int padding = 5;
  int mSelect = -1;
  int mLastSelect = 0;
  float heightValue = 0;
  std::vector<DaddyCommandAttribute> m_commands;
  std::vector<std::string> inputStrs;
  std::string errorLog;
  std::string warningLog;
  std::string normalLog;
  std::string allLog;
  Color m_background = BLACK;
  bool destroying = false;
};

}  // namespace appshell
