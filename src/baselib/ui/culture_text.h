#pragma once

#include <functional>
#include <string>
#include <vector>

#include "baselib/ui/i_culturable.h"
#include "engine/ui/label.h"

namespace baselib {

/// A label with a text, a font and an offset for each language.
/// Kept as part of the game's named set, though no scene places it.
class CultureText final : public Label, public ICulturable {
 public:
  struct TextInfo {
    static void Describe(Fields<TextInfo>& fields);

    /// The language's name in lower case.
    std::string langKey;
    /// Looked up when the text is empty.
    std::string key;
    std::string text;
    Typeface font;
    Vec2 offset{0};
  };
  using FontLoader = std::function<Typeface()>;

  static constexpr int ORDER = Component::ORDER;
  static void Describe(Fields<CultureText>& fields);

  /// For the host to set: the fonts of entries that name none, and the texts of keys.
  static inline FontLoader OnDefaultLangFontLoad;
  static inline FontLoader OnOtherLangFontLoad;
  static inline std::function<std::string(const std::string& key)> OnGetKeyValue;

  TextInfo defaultLangStr;
  std::vector<TextInfo> otherLangStrs;
  /// The anchored position that the offsets count from.
  Vec2 originalPos{0};

  void OnLanguageSwitched();
  void SetData(const TextInfo& info, const FontLoader& getFont);

 private:
  void Started() override { OnLanguageSwitched(); }
};

}  // namespace baselib
