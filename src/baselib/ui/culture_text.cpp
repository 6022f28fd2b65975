/*
 * Picks the entry for the configured language and applies its position, text and font to the
 * label, at the start and at each call of OnLanguageSwitched.
 */
#include "baselib/ui/culture_text.h"

namespace baselib {

void CultureText::TextInfo::Describe(Fields<TextInfo>& fields) {
  fields.Optional("langKey", &TextInfo::langKey);
  fields.Optional("key", &TextInfo::key);
  fields.Optional("text", &TextInfo::text);
  fields.Optional("font", &TextInfo::font);
  fields.Optional("offset", &TextInfo::offset);
}

void CultureText::Describe(Fields<CultureText>& fields) {
  fields.Base<Label>();
  fields.Optional("defaultLangStr", &CultureText::defaultLangStr);
  fields.Optional("otherLangStrs", &CultureText::otherLangStrs);
  fields.Optional("originalPos", &CultureText::originalPos);
  fields.Action("OnLanguageSwitched", &CultureText::OnLanguageSwitched);
}

void CultureText::OnLanguageSwitched() {
  const auto entry = std::ranges::find(otherLangStrs, GetLanguageName(), &TextInfo::langKey);
  // The default language takes the default entry even if the list has one for it, and a language
  // that the list lacks falls back to it too.
  if (IsDefaultLanguage() || entry == otherLangStrs.end()) {
    SetData(defaultLangStr, OnDefaultLangFontLoad);
  } else {
    SetData(*entry, OnOtherLangFontLoad);
  }
}

void CultureText::SetData(const TextInfo& info, const FontLoader& getFont) {
  GetRect().SetAnchoredPosition(originalPos + info.offset);
  // The entry's own text wins over its key. With neither a text nor a lookup set, the label
  // becomes blank.
  text = info.text.empty() && OnGetKeyValue ? OnGetKeyValue(info.key) : info.text;
  font = !info.font && getFont ? getFont() : info.font;
}

}  // namespace baselib
