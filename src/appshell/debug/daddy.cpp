/*
 * Collects log entries as marked-up text and draws either that text or a grid of commands through
 * the debug GUI. Entries come in through the Log::OnEntry handler and are appended to the text for
 * their level and to a joint one; on each draw the chosen text is cut back into coloured runs.
 * isOpen decides whether anything is drawn at all, and isLogWindowOpen which of the two pages it
 * is. The grid's selected index is used for both the labels and the commands, so Created fills the
 * two lists in the same order.
 */
#include "appshell/debug/daddy.h"

#include "appshell/debug/daddy_commands.h"
#include "engine/base/wall_clock.h"
#include "engine/debug/debug_gui.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/render/text/rich_text.h"

namespace appshell {
namespace {

constexpr const char* TEMPLATE = "DaddyPrefab";
constexpr const char* ENTRY_BODY = "<b>{}</b>\n<size=14>{}</size>\n\n";
constexpr float SCROLL_PER_ENTRY = 200;
constexpr float SCROLL_STEP = 50;
constexpr int GRID_COLUMNS = 4;
constexpr float GRID_HEIGHT = 150;
constexpr float BAR_HEIGHT = 70;
constexpr Vec2 BAR_BUTTON{100, 60};

/// The markup other than colours is left out of the view.
std::string WithoutMarkup(const std::string& text) {
  static constexpr std::string_view TAGS[] = {"<b>", "</b>", "</color>", "</size>", "<color=", "<size="};
  std::string plain;
  for (std::size_t at = 0; at < text.size();) {
    const auto tag =
        std::ranges::find_if(TAGS, [&](std::string_view one) { return text.compare(at, one.size(), one) == 0; });
    if (tag == std::end(TAGS)) {
      plain += text[at++];
      continue;
    }
    // Index of the tag's last character, so that the next line can step one past it: "<b>" at 4
    // ends at 6 and reading goes on at 7.
    const std::size_t end = tag->ends_with('=') ? text.find('>', at) : at + tag->size() - 1;
    at = end == std::string::npos ? text.size() : end + 1;
  }
  return plain;
}

/// The log as runs of plain text, each in the colour of the mark around it.
std::vector<std::pair<Color, std::string>> ColourRuns(const std::string& text) {
  constexpr std::string_view OPEN = "<color=";
  constexpr std::string_view CLOSE = "</color>";
  std::vector<std::pair<Color, std::string>> runs;
  Color colour = WHITE;
  // Closes the run in the colour that was valid up to here, so it has to be called before the
  // colour changes. Trailing newlines go because each run is drawn as a label of its own, and a
  // run left empty is not added.
  const auto finish = [&](std::size_t from, std::size_t to) {
    std::string run = WithoutMarkup(text.substr(from, to - from));
    while (run.ends_with('\n')) run.pop_back();
    if (!run.empty()) runs.emplace_back(colour, std::move(run));
  };
  std::size_t start = 0;
  for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
    if (text.compare(at, OPEN.size(), OPEN) == 0) {
      const std::size_t end = text.find('>', at);
      // An unfinished colour mark ends the search; the last finish call then keeps the text before
      // it, and WithoutMarkup drops the mark and what follows.
      if (end == std::string::npos) break;
      finish(start, at);
      colour = ParseColor(std::string_view(text).substr(at + OPEN.size(), end - at - OPEN.size())).value_or(WHITE);
      start = end + 1;
    } else if (text.compare(at, CLOSE.size(), CLOSE) == 0) {
      finish(start, at);
      colour = WHITE;
      start = at + CLOSE.size();
    }
  }
  // The text after the last mark, or the whole text if it has no colour marks.
  finish(start, text.size());
  return runs;
}

}  // namespace

void Daddy::Describe(Fields<Daddy>& fields) {
  fields.Optional("BackgroundOpacity", &Daddy::BackgroundOpacity);
  fields.Optional("BackgroundColor", &Daddy::BackgroundColor);
  fields.Optional("padding", &Daddy::padding);
}

// Looks in order at the cached reference, the loaded scenes and the prefab, and last builds a bare
// object, which then has the default settings of the class.
Ref<Daddy> Daddy::Instance() {
  if (instance) return instance;
  instance = Scenes::FindComponent<Daddy>();
  if (!instance) {
    if (const Template<Daddy> daddy = Template<Daddy>::Find(TEMPLATE)) {
      instance = daddy.Instantiate();
    } else {
      Log::Info("Failed to load default Daddy prefab...");
      instance = Object::Create("ScreenLogger").AddComponent<Daddy>();
    }
  }
  if (!instance) Log::Error("Problem during the creation of Daddy");
  return instance;
}

void Daddy::Start() {
  if (!Scenes::FindComponent<Daddy>()) Object::Create("Daddy").AddComponent<Daddy>();
}

void Daddy::Created() {
  // Subscribed before anything else here, so the lines logged during this set-up are collected as
  // well.
  Log::OnEntry.Add(this, &Daddy::HandleLog);
  // The search counts this component too, so more than one means that another window already
  // exists.
  if (Scenes::FindComponents<Daddy>().size() > 1) {
    Log::Info("Destroying Daddy Script, already exists...");
    // Makes HandleLog ignore entries from here on, while this duplicate is still subscribed and
    // waiting to be destroyed.
    destroying = true;
    Owner().Destroy();
    return;
  }
  BuildStyles();
  Owner().KeepAcrossLoads();
  m_commands.clear();
  for (DaddyCommandAttribute& command : DaddyCommands::Marked()) {
    Log::Info("add :{}", command.msg);
    // Moving is allowed because the loop keeps the returned temporary list alive and nobody else
    // reads it.
    m_commands.push_back(std::move(command));
  }
  inputStrs.clear();
  for (const DaddyCommandAttribute& command : m_commands) inputStrs.push_back(command.msg);
  DebugGui::Start();
  DebugGui::OnGui.Add(this, &Daddy::OnGui);
}

void Daddy::Disabled() { Log::OnEntry.Remove(this, &Daddy::HandleLog); }

void Daddy::BuildStyles() {
  m_background = BackgroundColor;
  // The opacity setting replaces whatever alpha the background colour itself carries.
  m_background.a = BackgroundOpacity;
}

void Daddy::InspectorGUIUpdated() { BuildStyles(); }

const std::string& Daddy::LogOf(PrintType type) const {
  switch (type) {
    case PrintType::Error:
      return errorLog;
    case PrintType::Warning:
      return warningLog;
    case PrintType::Normal:
      return normalLog;
    case PrintType::All:
      return allLog;
  }
  return allLog;
}

void Daddy::HandleLog(const LogEntry& entry) {
  if (destroying) return;
  // Moves the view down with each new entry, also while the window is closed, so that the log
  // tends to show its newest lines.
  scrollPos += Vec2(0, SCROLL_PER_ENTRY);
  switch (entry.level) {
    case LogLevel::Error:
    case LogLevel::Exception:
      // Only errors and exceptions open the window; a failed assertion goes into the same error
      // log without opening it.
      isOpen = true;
      return AddLogEntry(PrintType::Error, ERROR, entry.text, entry.where);
    case LogLevel::Assert:
      return AddLogEntry(PrintType::Error, ERROR, entry.text, entry.where);
    case LogLevel::Warning:
      return AddLogEntry(PrintType::Warning, WARNING, entry.text, entry.where);
    case LogLevel::Info:
      return AddLogEntry(PrintType::Normal, NORMAL, entry.text, entry.where);
  }
}

void Daddy::AddLogEntry(PrintType pt, const char* formater, const std::string& condition,
                        const std::string& stackTrace) {
  // Formats in two steps: first the message in bold with its origin in small type, then that body
  // into the colour pattern of the level together with the time. The second pattern is a runtime
  // argument, hence fmt::runtime.
  const std::string body = fmt::format(ENTRY_BODY, condition, stackTrace);
  const std::string entry = fmt::format(fmt::runtime(formater), WallClock::Now().ToString(), body);
  std::string& log = pt == PrintType::Error ? errorLog : pt == PrintType::Warning ? warningLog : normalLog;
  log += entry;
  // The joint text is stored separately so that it keeps the order of arrival across the levels,
  // which the three single texts could not give back.
  allLog += entry;
}

void Daddy::Update() {
  if (Input::TouchCount() >= OPENING_TOUCHES) isOpen = true;
}

void Daddy::OnGui() {
  if (!isOpen || destroying) return;
  if (isLogWindowOpen) {
    DrawLog();
  } else {
    DrawCommands();
  }
}

void Daddy::DrawCommands() {
  const Rect area{{1, 1}, {1 + static_cast<float>(Screen::Width()), 1 + static_cast<float>(Screen::Height())}};
  DebugGui::BeginArea("DaddyCommands", area, m_background, static_cast<float>(padding));
  // The grid's own scrolling is not kept.
  Vec2 scroll = scrollPos;
  DebugGui::BeginScrollView("Grid", scroll, false);
  mSelect = DebugGui::SelectionGrid(mSelect, inputStrs, GRID_COLUMNS, GRID_HEIGHT);
  DebugGui::EndScrollView();
  DebugGui::EndArea();
  // Runs a command only when the selection has changed to a valid cell. Before any press the
  // selection is -1, so the else branch brings mLastSelect to -1 too; pressing cell 1 then differs
  // from -1 and runs command 1.
  if (mSelect != mLastSelect && mSelect >= 0 && mSelect < static_cast<int>(m_commands.size())) {
    const std::function<void()> command = m_commands[static_cast<std::size_t>(mSelect)].CommandInvoker;
    // Both are reset before the call so that the same button can be pressed again; otherwise its
    // index would equal the last one and be ignored.
    mSelect = mLastSelect = -1;
    if (command) command();
  } else {
    mLastSelect = mSelect;
  }
  scrollPos += DebugGui::DragIn(area);
}

void Daddy::DrawLog() {
  const float width = static_cast<float>(Screen::Width());
  const float height = static_cast<float>(Screen::Height());
  DebugGui::BeginArea("DaddyBar", {{1, 1}, {width - 1, 1 + BAR_HEIGHT}}, m_background, static_cast<float>(padding));
  // Puts the next button on the same row, which is why the last one, "All", is drawn without this
  // helper.
  const auto button = [](const std::string& label) {
    const bool pressed = DebugGui::Button(label, BAR_BUTTON);
    DebugGui::SameLine();
    return pressed;
  };
  // The comma operators keep all four clears under the one condition.
  if (button("Clear")) errorLog.clear(), warningLog.clear(), normalLog.clear(), allLog.clear();
  // Leaves isOpen as it is, so the window goes back to the command grid instead of disappearing.
  if (button("Hide")) Instance()->isLogWindowOpen = false;
  if (button("Top")) scrollPos = Vec2(0);
  if (button(fmt::format("Bottom:{}", heightValue))) scrollPos = Vec2(0, ENDLESS);
  if (button("Up")) scrollPos -= Vec2(0, SCROLL_STEP);
  if (button("Down")) scrollPos += Vec2(0, SCROLL_STEP);
  if (button("Error")) mPrintType = PrintType::Error;
  if (button("Warning")) mPrintType = PrintType::Warning;
  if (button("Info")) mPrintType = PrintType::Normal;
  if (DebugGui::Button("All", BAR_BUTTON)) mPrintType = PrintType::All;
  DebugGui::EndArea();

  const Rect logArea{{1, BAR_HEIGHT}, {width - 1, height - 2}};
  DebugGui::BeginArea("DaddyLog", logArea, m_background, static_cast<float>(padding));
  DebugGui::BeginScrollView("Log", scrollPos, true);
  for (const auto& [colour, run] : ColourRuns(LogOf(mPrintType))) DebugGui::Label(run, colour);
  DebugGui::EndScrollView();
  DebugGui::EndArea();
  // The drag area starts at the top of the screen rather than at the log's own edge, so a drag
  // over the button bar scrolls too.
  scrollPos += DebugGui::DragIn({{logArea.min.x, 1}, logArea.max});
}

}  // namespace appshell
