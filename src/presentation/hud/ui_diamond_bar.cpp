/*
 * Feeds the currency bar with the wallet's diamond balance and its change events, and centres the
 * bar when it is created.
 */
#include "presentation/hud/ui_diamond_bar.h"

#include "core/wallet/wallet.h"
#include "engine/ui/ui_rect.h"

namespace presentation {

void UIDiamondBar::Created() {
  MonoSingleton::Created();
  FindAddButton();
  ShowInCenter();
}

void UIDiamondBar::Enabled() { Listen(core::Wallet::OverwriteDiamondEvents); }

int UIDiamondBar::Balance() const { return core::Wallet::Instance()->DiamondBalance(); }

void UIDiamondBar::ShowInCenter() {
  // Changes only the horizontal position; the height stays as it was placed.
  if (const Ref<UiRect> rect = GetComponent<UiRect>()) rect->SetAnchoredPosition({0, rect->AnchoredPosition().y});
}

}  // namespace presentation
