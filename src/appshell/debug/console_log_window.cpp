/*
 * Shows log entries in an in-game panel, newest at the top. Collect queues each entry, even while
 * the panel is hidden, and opens the panel on an error. While it is open a routine moves queued
 * entries into text blocks, whose number is capped by reusing the oldest.
 */
#include "appshell/debug/console_log_window.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace appshell {

void ConsoleLogWindow::Describe(Fields<ConsoleLogWindow>& fields) {
  fields.Required("contentGo", &ConsoleLogWindow::contentGo);
  fields.Required("panelGo", &ConsoleLogWindow::panelGo);
  fields.Required("clearBtn", &ConsoleLogWindow::clearBtn);
  fields.Required("closeBtn", &ConsoleLogWindow::closeBtn);
}

void ConsoleLogWindow::Created() {
  clearBtn->OnClick.Add(this, [this] { OnClick(clearBtn->Owner()); });
  closeBtn->OnClick.Add(this, [this] { OnClick(closeBtn->Owner()); });
  // Set directly, since SetVisible ignores a change to the state it already has.
  panelGo->SetActive(false);
  m_IsVisible = false;
  Owner().KeepAcrossLoads();
}

void ConsoleLogWindow::Started() { Log::OnEntry.Add(this, &ConsoleLogWindow::Collect); }

// The two lists are paired by index, so both must grow and be cleared together.
void ConsoleLogWindow::Collect(const LogEntry& entry) {
  if (entry.level == LogLevel::Error || entry.level == LogLevel::Exception) SetVisible(true);
  m_logTypeEntries.push_back(entry.level);
  m_logEntries.push_back(fmt::format("<b>{}</b>\n<size=20>{}</size>", entry.text, entry.where));
}

void ConsoleLogWindow::SetVisible(bool isVisible) {
  // A burst of errors therefore starts a single show routine.
  if (isVisible == m_IsVisible) return;
  m_IsVisible = isVisible;
  StartRoutine(ShowOrHide(isVisible));
}

Routine ConsoleLogWindow::ShowOrHide(bool isVisible) {
  if (!isVisible) {
    panelGo->SetActive(false);
    // Stops the filling loop; entries still queued wait for the next opening.
    m_adding.Stop();
    co_return;
  }
  co_await NextFrame();
  panelGo->SetActive(true);
  m_adding = StartRoutine(AddPendingLines());
}

Routine ConsoleLogWindow::AddPendingLines() {
  while (true) {
    co_await Until([] { return !m_logEntries.empty(); });
    // The size is read anew each round, so entries that arrive during the loop are included before
    // both lists are cleared.
    for (std::size_t index = 0; index < m_logEntries.size(); ++index) {
      CreateText();
      currentLogText->text = GetFormatLog(m_logTypeEntries[index], m_logEntries[index]) + currentLogText->text;
    }
    m_logEntries.clear();
    m_logTypeEntries.clear();
    co_await EndOfFrame();
  }
}

std::string ConsoleLogWindow::GetFormatLog(LogLevel logType, const std::string& logMsg) {
  switch (logType) {
    case LogLevel::Error:
    case LogLevel::Exception:
      return fmt::format("\n<color=red>{}</color>", logMsg);
    case LogLevel::Warning:
      return fmt::format("\n<color=yellow>{}</color>", logMsg);
    case LogLevel::Assert:
    case LogLevel::Info:
      return fmt::format("\n<color=white>{}</color>", logMsg);
  }
  return "\n";
}

void ConsoleLogWindow::CreateText() {
  // Length is checked before a line is added, so a block can end up longer than the limit by one
  // entry.
  if (currentLogText && currentLogText->text.size() <= BLOCK_LENGTH) return;
  Ref<Object> block;
  if (contentGo->ChildCount() >= MOST_BLOCKS) {
    // At the cap the last child, which is the oldest block, is moved to the top and emptied.
    block = contentGo->Child(contentGo->ChildCount() - 1);
  } else {
    block = Template<>::Find(BLOCK_TEMPLATE).Instantiate(*contentGo);
  }
  block->SetSiblingIndex(0);
  currentLogText = block->GetComponentInChildren<Label>(Search::All);
  currentLogText->text.clear();
}

void ConsoleLogWindow::OnClick(const Object& btn) {
  Log::Info("clicked:{}", btn.name);
  if (&btn != &clearBtn->Owner() && &btn != &closeBtn->Owner()) return;
  while (contentGo->ChildCount() > 0) {
    Object& block = contentGo->Child(0);
    // Detached first, so the child count falls each round and the loop ends.
    block.SetParent(nullptr);
    block.DestroyNow();
  }
  // Forgets the destroyed label, so the next line starts a new block.
  currentLogText = nullptr;
  if (&btn == &closeBtn->Owner()) SetVisible(false);
}

}  // namespace appshell
