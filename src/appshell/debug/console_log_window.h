#pragma once

#include <string>
#include <vector>

#include "appshell/common.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace appshell {

/// A log panel for developers built from UI components: it collects every line of the log, shows itself on an error
/// or an exception, and lists the lines newest first, coloured, in at most three large blocks of text.
/// Kept as part of the game's named set, though no scene places it.
class ConsoleLogWindow final : public Component {
 public:
  static constexpr const char* BLOCK_TEMPLATE = "ConsoleLogWindow/LogText";
  /// A block that has grown longer is finished, and the next line starts another.
  static constexpr std::size_t BLOCK_LENGTH = 10000;
  static constexpr int MOST_BLOCKS = 3;

  static void Describe(Fields<ConsoleLogWindow>& fields);

  void SetVisible(bool isVisible);
  bool IsVisible() const { return m_IsVisible; }
  void OnClick(const Object& btn);
  /// "\n" and the line in its type's colour.
  static std::string GetFormatLog(LogLevel logType, const std::string& logMsg);
  /// Makes sure that a block with room is the first, and the one being filled.
  void CreateText();

 private:
  void Created() override;
  void Started() override;

  void Collect(const LogEntry& entry);
  Routine ShowOrHide(bool isVisible);
  Routine AddPendingLines();

  static inline std::vector<std::string> m_logEntries;
  static inline std::vector<LogLevel> m_logTypeEntries;

  Ref<Object> contentGo;
  Ref<Object> panelGo;
  Ref<Button> clearBtn;
  Ref<Button> closeBtn;
  Ref<Label> currentLogText;
  Routine m_adding;
  bool m_IsVisible = false;
};

}  // namespace appshell
