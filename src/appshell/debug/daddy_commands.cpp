/*
 * Implements the developer commands in two kinds. The two listed by Marked take no arguments and
 * only flip the flags of the Daddy window, which picks up the change at its next draw. The others
 * take one string and answer with text, some of it in the colour markup that the log view
 * understands. The commands that write preferences share one pattern: split the argument, check
 * it, read the old value, then write and save.
 */
#include "appshell/debug/daddy_commands.h"

#include "appshell/debug/daddy.h"
#include "baselib/text/parse_number.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"

namespace appshell {
namespace {

constexpr const char* MSG = ">> {}";
constexpr const char* MSG_1 = "    {}";

/// "key,value" taken apart; the value is empty without a comma.
std::pair<std::string, std::string> KeyAndValue(const std::string& vals) {
  const std::size_t comma = vals.find(',');
  if (comma == std::string::npos) return {vals, ""};
  return {vals.substr(0, comma), vals.substr(comma + 1)};
}

}  // namespace

std::vector<DaddyCommandAttribute> DaddyCommands::Marked() {
  // The order here is the order of the buttons in the grid, since the window copies the list as it
  // stands.
  return {{"Show log window", "ShowLogWindow", &DaddyCommands::ShowLogWindow},
          {"Hide This", "HideMainWindow", &DaddyCommands::HideMainWindow}};
}

void DaddyCommands::ShowLogWindow() {
  // Chooses the log page only; the page is visible while isOpen is also set.
  if (const Ref<Daddy> daddy = Daddy::Instance()) daddy->isLogWindowOpen = true;
}

void DaddyCommands::HideMainWindow() {
  // Closes the whole window. It opens again on the next error or exception, or on the touch
  // gesture.
  if (const Ref<Daddy> daddy = Daddy::Instance()) daddy->isOpen = false;
}

std::string DaddyCommands::LoadScene(const std::string& sceneName) {
  // An unknown name is answered with a red message, and no load is attempted.
  if (!Scenes::Exists(sceneName)) return fmt::format(MSG, fmt::format("<color=red>no scene {}</color>", sceneName));
  Scenes::Load(sceneName);
  return DONE;
}

std::string DaddyCommands::ShowPlayingSound(const std::string&) {
  std::string text = "Audios:\n";
  for (const Ref<SoundSource>& source : Scenes::FindComponents<SoundSource>()) {
    // Sources without a clip are left out, as they have no name to show.
    if (!source->Clip()) continue;
    text += fmt::format(
        MSG_1, fmt::format("[ {} ] is {} playing\n", source->Clip().Name(), source->IsPlaying() ? "" : " NOT "));
  }
  return fmt::format(MSG, text);
}

std::string DaddyCommands::WriteKeyStringValue(const std::string& vals) {
  const auto [key, value] = KeyAndValue(vals);
  // The old value has to be read before the write, because the answer shows both.
  const std::string old = Preferences::GetString(key);
  Preferences::SetString(key, value);
  Preferences::Save();
  return fmt::format(MSG, fmt::format("{} : {} --> {}", key, old, value));
}

std::string DaddyCommands::WriteKeyIntValue(const std::string& vals) {
  const auto [key, text] = KeyAndValue(vals);
  const std::optional<int> value = baselib::ParseNumber<int>(text);
  // Returns before anything is written, so bad input such as "lives,abc" or a missing value leaves
  // the stored preference as it was. With 1 stored, "lives,3" answers "lives : 1 --> 3".
  if (!value) return fmt::format(MSG, fmt::format("<color=red>not a whole number: {}</color>", text));
  const int old = Preferences::GetInt(key);
  Preferences::SetInt(key, *value);
  Preferences::Save();
  return fmt::format(MSG, fmt::format("{} : {} --> {}", key, old, *value));
}

std::string DaddyCommands::WriteKeyFloatValue(const std::string& vals) {
  const auto [key, text] = KeyAndValue(vals);
  const std::optional<float> value = baselib::ParseNumber<float>(text);
  // As with whole numbers, text that does not parse changes nothing.
  if (!value) return fmt::format(MSG, fmt::format("<color=red>not a number: {}</color>", text));
  const float old = Preferences::GetFloat(key);
  Preferences::SetFloat(key, *value);
  Preferences::Save();
  return fmt::format(MSG, fmt::format("{} : {} --> {}", key, old, *value));
}

std::string DaddyCommands::OpenPath(const std::string&) { return DONE; }

}  // namespace appshell
