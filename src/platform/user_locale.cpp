/*
 * Picks the first non-empty locale variable, LC_ALL before LC_MESSAGES before LANG, and maps its
 * prefix to a language.
 */
#include "platform/user_locale.h"

#include <cstdlib>
#include <string_view>

namespace platform {

using engine::SystemLanguage;

namespace {

std::string_view LocaleName() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* name = std::getenv(variable);
    if (name && *name) return name;
  }
  return {};
}

}  // namespace

SystemLanguage UserLanguage() {
  const std::string_view locale = LocaleName();
  // These come before the general zh test, which would match them too: zh_TW.UTF-8 is Traditional,
  // zh_CN.UTF-8 Simplified.
  if (locale.starts_with("zh_TW") || locale.starts_with("zh_HK")) return SystemLanguage::ChineseTraditional;
  if (locale.starts_with("zh")) return SystemLanguage::ChineseSimplified;
  return locale.starts_with("en") ? SystemLanguage::English : SystemLanguage::Unknown;
}

}  // namespace platform
