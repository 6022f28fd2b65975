/*
 * Adds the diamond's own part to the reward's flow. The target is the diamond bar if there is one,
 * else the base's; the other two overrides act first and then hand on to the base.
 */
#include "tutorial/tutorial_diamond.h"

#include "core/sound/sound_interface.h"
#include "core/wallet/wallet.h"
#include "presentation/hud/ui.h"
#include "presentation/hud/ui_diamond_bar.h"

namespace tutorial {

using core::SoundInterface;
using presentation::UI;
using presentation::UIDiamondBar;

Vec3 TutorialDiamond::FlyTargetPosition() const {
  const Ref<UIDiamondBar> bar = UIDiamondBar::Instance();
  return bar ? bar->WorldPosition() : TutorialReward::FlyTargetPosition();
}

void TutorialDiamond::OnCharacterStopped() {
  SoundInterface::PlaySoundSafe(core::ActionSounds::DiamondCollect, Owner());
  UI::DiamondBarSetActive(true);
  TutorialReward::OnCharacterStopped();
}

void TutorialDiamond::OnRewardAdded() {
  // Without a wallet nothing is paid, but the base step still runs.
  if (const auto wallet = core::Wallet::Instance()) wallet->AddDiamonds(1);
  TutorialReward::OnRewardAdded();
}

}  // namespace tutorial
