/*
 * Tells the platform true when the button is created and false when it is destroyed, and picks its
 * face by the promotion manager's test.
 */
#include "commonui/promote/more_game_big_button.h"

#include "appshell/bridge/ov_native.h"
#include "commonui/promote/promote_manager.h"
#include "engine/ui/image.h"

namespace commonui {

void MoreGameBigButton::Describe(Fields<MoreGameBigButton>& fields) {
  fields.Required("zh", &MoreGameBigButton::zh);
  fields.Required("en", &MoreGameBigButton::en);
}

bool MoreGameBigButton::isChinese() { return PromoteManager::isChinese(); }

void MoreGameBigButton::Created() { appshell::OVNative::Instance().InvokeMoreGameEvent(true); }

void MoreGameBigButton::Destroyed() { appshell::OVNative::Instance().InvokeMoreGameEvent(false); }

void MoreGameBigButton::Started() {
  // Chosen once, at the start: a later change in the test's answer does not switch the faces.
  zh->Owner().SetActive(isChinese());
  en->Owner().SetActive(!isChinese());
}

}  // namespace commonui
