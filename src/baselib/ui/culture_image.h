#pragma once

#include "baselib/ui/i_culturable.h"
#include "engine/ui/image.h"

namespace baselib {

/// An image with one picture for the default language and one for all others.
/// Kept as part of the game's named set, though no scene places it.
class CultureImage final : public Image, public ICulturable {
 public:
  static constexpr int ORDER = Component::ORDER;
  static void Describe(Fields<CultureImage>& fields) {
    fields.Base<Image>();
    fields.Optional("defaultLangSprite", &CultureImage::defaultLangSprite);
    fields.Optional("otherLangSprite", &CultureImage::otherLangSprite);
    fields.Action("OnLanguageSwitched", &CultureImage::OnLanguageSwitched);
  }

  Picture defaultLangSprite;
  Picture otherLangSprite;

  void OnLanguageSwitched() { picture = IsDefaultLanguage() ? defaultLangSprite : otherLangSprite; }
  Vec2 NativeSize() const override { return (picture ? picture : defaultLangSprite).Size(); }

 private:
  void Started() override { OnLanguageSwitched(); }
};

}  // namespace baselib
