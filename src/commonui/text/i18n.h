#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "baselib/settings/setting_asset.h"
#include "commonui/common.h"
#include "commonui/text/word_pair.h"
#include "engine/render/typeface.h"

namespace commonui {

/// The common UI's texts in English and Chinese, in the language that the store channel asks for, read from the text
/// resource "words": a line `KEY=english|||chinese` an entry, `#` at its start for a comment. It also hands out the two
/// UI fonts, and the promoted games of the configuration that fit the running channel.
class I18N {
 public:
  /// Under "text/", ending in ".txt".
  static constexpr std::string_view WORDS = "words";
  /// Under "fonts/", ending in ".ttc". Both languages use both.
  static constexpr std::string_view BOLD_FONT = "Font/SourceHanSansSC-Bold";
  static constexpr std::string_view REGULAR_FONT = "Font/simhei";
  /// Between the two texts of an entry. An entry without it has one text for both languages.
  static constexpr std::string_view LANGUAGE_SEPARATOR = "|||";

  /// In the current language, which is asked for again first. "" for a key that the table lacks, with an error.
  static std::string Get(std::string_view key);
  /// The language of the last answer; it does not ask the channel.
  static bool isChinese();
  static Typeface Font(bool isBold);

  static void AddDataToDic() { AddDataToDic(WORDS); }
  /// Adds the entries of a text resource; a key that is already held takes the later texts.
  static void AddDataToDic(std::string_view resPath);

  /// The configuration's promoted games under their keys in lower case, read at the first call that finds any.
  static const std::map<std::string, baselib::keyValuePair>& mPromoteGamesDic();
  /// One of those whose key holds the running channel's name, as configured; none when no key does.
  static std::optional<baselib::keyValuePair> GetRandomPromoteGame();

 private:
  struct Table;
  static Table& Instance();
  static void CheckLanguage();
};

}  // namespace commonui
