/*
 * Feeds the currency bar with the wallet's key balance and its change events, and hides the bar
 * strictly when it is created.
 */
#include "presentation/hud/ui_keys_bar.h"

#include "core/wallet/wallet.h"

namespace presentation {

void UIKeysBar::Created() {
  MonoSingleton::Created();
  FindAddButton();
  HideStrictlyImmediate();
}

void UIKeysBar::Enabled() { Listen(core::Wallet::OverwriteKeyEvents); }

int UIKeysBar::Balance() const { return core::Wallet::Instance()->KeyBalance(); }

}  // namespace presentation
