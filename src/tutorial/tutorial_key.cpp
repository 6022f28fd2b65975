/*
 * Adapts the common reward to keys: it flies to the key bar, or to the base class's target when
 * there is no bar, and pays through the wallet.
 */
#include "tutorial/tutorial_key.h"

#include "core/sound/sound_interface.h"
#include "core/wallet/wallet.h"
#include "presentation/hud/ui.h"
#include "presentation/hud/ui_keys_bar.h"

namespace tutorial {

using core::SoundInterface;
using presentation::UI;
using presentation::UIKeysBar;

Vec3 TutorialKey::FlyTargetPosition() const {
  const Ref<UIKeysBar> bar = UIKeysBar::Instance();
  return bar ? bar->WorldPosition() : TutorialReward::FlyTargetPosition();
}

void TutorialKey::OnCharacterStopped() {
  SoundInterface::PlaySoundSafe(core::ActionSounds::KeyCollect, Owner());
  UI::KeysBarSetActive(true, true);
  TutorialReward::OnCharacterStopped();
}

void TutorialKey::OnRewardAdded() {
  // Without a wallet no key is paid, but the base step below still runs.
  if (const auto wallet = core::Wallet::Instance()) wallet->AddKeys(1);
  TutorialReward::OnRewardAdded();
}

}  // namespace tutorial
