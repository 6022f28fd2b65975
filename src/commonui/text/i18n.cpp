/*
 * Keeps one table of texts, built on first use and shared by the static methods. Get and Font
 * first compare the channel's language with the stored one and reload the words when it has
 * changed; Get then picks one of the entry's two texts. The promoted games are filled separately,
 * when first asked for, and drawn from by channel name.
 */
#include "commonui/text/i18n.h"

#include "appshell/bridge/ov_channel_utils.h"
#include "appshell/bridge/ov_native.h"
#include "baselib/settings/setting_reader.h"
#include "baselib/text/strings.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace commonui {
namespace {

constexpr char COMMENT = '#';
constexpr char KEY_END = '=';
// A backslash and the letter n as typed in the resource, not a line feed; ReadEntry turns the two
// into one.
constexpr std::string_view LINE_BREAK = "\\n";

std::string ResourceFile(std::string_view resPath) { return "text/" + std::string(resPath) + ".txt"; }
std::string FontFile(std::string_view resPath) { return std::string(resPath) + ".ttc"; }

// The line must hold a KEY_END. Only the first one splits, so `A=1=2|||3` gives key "A", English
// "1=2" and Chinese "3", while `A=1` gives "1" for both.
WordPair ReadEntry(std::string_view line) {
  const std::size_t keyEnd = line.find(KEY_END);
  WordPair pair{.key = std::string(line.substr(0, keyEnd))};
  const std::string value = baselib::ReplaceAll(std::string(line.substr(keyEnd + 1)), LINE_BREAK, "\n");
  const std::vector<std::string> texts = baselib::Split(value, I18N::LANGUAGE_SEPARATOR);
  pair.en = texts[0];
  pair.zh = texts.size() > 1 ? texts[1] : texts[0];
  return pair;
}

}  // namespace

struct I18N::Table {
  std::map<std::string, WordPair, std::less<>> mWordDic;
  SystemLanguage mCurrentLang = SystemLanguage::English;
  std::map<std::string, baselib::keyValuePair> _promoteGamesDic;
};

I18N::Table& I18N::Instance() {
  static Table table;
  static bool isStarted = false;
  // The flag is set before the loading, because AddDataToDic() calls Instance() again; set
  // afterwards, it would let that call start loading anew without end.
  if (!std::exchange(isStarted, true)) {
    table.mCurrentLang = appshell::OVChannelUtils::GetLanguageByChannel();
    AddDataToDic();
  }
  return table;
}

void I18N::CheckLanguage() {
  Table& table = Instance();
  const SystemLanguage language = appshell::OVChannelUtils::GetLanguageByChannel();
  if (language == table.mCurrentLang) return;
  table.mCurrentLang = language;
  AddDataToDic();
}

std::string I18N::Get(std::string_view key) {
  CheckLanguage();
  const Table& table = Instance();
  const auto found = table.mWordDic.find(key);
  if (found == table.mWordDic.end()) {
    Log::Error("No text for :{}", key);
    return "";
  }
  return isChinese() ? found->second.zh : found->second.en;
}

bool I18N::isChinese() { return Instance().mCurrentLang == SystemLanguage::Chinese; }

Typeface I18N::Font(bool isBold) {
  CheckLanguage();
  return Typeface::Find(FontFile(isBold ? BOLD_FONT : REGULAR_FONT));
}

void I18N::AddDataToDic(std::string_view resPath) {
  std::string text;
  try {
    text = Assets::Read(ResourceFile(resPath));
  } catch (const LoadError& error) {
    // The table stays as it was.
    Log::Error("{}", error.what());
    return;
  }
  Table& table = Instance();
  for (std::string_view line : baselib::Split(text, '\n')) {
    // With Windows line ends, the carriage return would otherwise stay at the end of the entry's
    // last text.
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.find(KEY_END) == std::string_view::npos || line.starts_with(COMMENT)) continue;
    WordPair pair = ReadEntry(line);
    table.mWordDic.insert_or_assign(pair.key, std::move(pair));
  }
}

const std::map<std::string, baselib::keyValuePair>& I18N::mPromoteGamesDic() {
  auto& games = Instance()._promoteGamesDic;
  if (!games.empty()) return games;
  if (const auto settings = baselib::SettingReader::ScriptableObject()) {
    // Keys that differ only in case fall together, and the later game stays.
    for (const baselib::keyValuePair& game : settings->PromoteGames)
      games.insert_or_assign(baselib::ToLower(game.key), game);
  }
  return games;
}

std::optional<baselib::keyValuePair> I18N::GetRandomPromoteGame() {
  const std::string channel = baselib::ToLower(appshell::OVNative::Instance().CachedChannelName());
  std::vector<const baselib::keyValuePair*> candidates;
  for (const auto& [key, game] : mPromoteGamesDic()) {
    // The key must contain the channel, not the reverse: channel "abc" fits the key "abc_game",
    // but channel "abc_game" does not fit "abc".
    if (key.find(channel) != std::string::npos) candidates.push_back(&game);
  }
  if (candidates.empty()) return std::nullopt;
  return *Random::Game().Pick(candidates);
}

}  // namespace commonui
