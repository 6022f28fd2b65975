/*
 * Fills in a button from whichever arguments are given: picture, caption looked up by key together
 * with its font, and click handler.
 */
#include "commonui/panels/icon_text_button.h"

#include "baselib/helpers/extensions.h"
#include "commonui/text/i18n.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace commonui {

void IconTextButton::Describe(Fields<IconTextButton>& fields) {
  fields.Required("btnName", &IconTextButton::btnName);
  fields.Required("icon", &IconTextButton::icon);
}

void IconTextButton::Set(Picture iconSprite, std::string_view nameKey, Callback onClick, float fontSize) {
  if (iconSprite) icon->picture = iconSprite;
  if (!nameKey.empty()) {
    btnName->text = I18N::Get(nameKey);
    btnName->font = I18N::Font(true);
    // The size is applied only along with a caption key; given without one, it has no effect.
    if (fontSize != 0) btnName->fontSize = fontSize;
  }
  if (onClick) {
    baselib::Extensions::OnUpClick(Owner(), [onClick = std::move(onClick)](Object&, const Pointer&) { onClick(); });
  }
}

}  // namespace commonui
