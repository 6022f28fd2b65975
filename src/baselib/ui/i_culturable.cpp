/*
 * Answers both questions from the one language setting, which is read afresh at each call. Without
 * settings the language is English, and so the default one.
 */
#include "baselib/ui/i_culturable.h"

#include "baselib/settings/setting_reader.h"
#include "baselib/text/strings.h"

namespace baselib {
namespace {

SystemLanguage ConfiguredLanguage() {
  const auto settings = SettingReader::ScriptableObject();
  return settings ? settings->Language : SystemLanguage::English;
}

}  // namespace

bool ICulturable::IsDefaultLanguage() const { return ConfiguredLanguage() == SystemLanguage::English; }

std::string ICulturable::GetLanguageName() const { return ToLower(std::string(EnumName(ConfiguredLanguage()))); }

}  // namespace baselib
