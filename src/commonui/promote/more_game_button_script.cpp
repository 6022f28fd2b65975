/*
 * Switches a more-games button between its two faces and passes its taps on to a replaceable
 * callback.
 */
#include "commonui/promote/more_game_button_script.h"

#include "commonui/promote/promote_manager.h"
#include "engine/ui/image.h"

namespace commonui {

void MoreGameButtonScript::Describe(Fields<MoreGameButtonScript>& fields) {
  fields.Required("zh", &MoreGameButtonScript::zh);
  fields.Required("en", &MoreGameButtonScript::en);
  fields.Optional("DefaultURL", &MoreGameButtonScript::DefaultURL);
  fields.Action("Click", &MoreGameButtonScript::Click);
}

bool MoreGameButtonScript::isChinese() { return PromoteManager::isChinese(); }

MoreGameButtonScript& MoreGameButtonScript::Show(Callback /*onClickClose*/) {
  // Both faces are set from the same test, so one is on and the other off; the button's own object
  // is not touched.
  zh->Owner().SetActive(isChinese());
  en->Owner().SetActive(!isChinese());
  return *this;
}

MoreGameButtonScript& MoreGameButtonScript::Hide() {
  Owner().SetActive(false);
  return *this;
}

void MoreGameButtonScript::Click() {
  // A tap before OnClick has been set does nothing.
  if (OnClick) OnClick();
}

}  // namespace commonui
