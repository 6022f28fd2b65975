#pragma once

#include "core/scene_flow/black_fader.h"
#include "minigames/common.h"
#include "world/activities/minigame_activity.h"

namespace minigames {

/// An activity that is played in a scene of its own, while the island sleeps. A subclass hands its settings over when
/// it begins, and completes or resets itself once that scene has left a result.
class Minigame : public world::MinigameActivity {
 public:
  static void Describe(Fields<Minigame>& fields);

  void Initialize() override;
  void SetToWaiting() override;
  void Begin() override;
  void Complete() override;
  /// A gift stays on offer.
  void Reset() override;

  void EnableGiftAward(std::function<void(int)> onMinigameComplete) override;
  void DisableGiftAward() override;

 protected:
  /// Hides both the waiting and the disabled look, for a launcher that shows its state in another way.
  void HideLook();

 private:
  void Created() override;
  void Enabled() override;

  void LoadScene();
  /// With the HUD's fader, which replaces the one in use.
  void FadeFromBlack();
  /// At the meeting point, or just in front of the launcher.
  void PlaceCreature() const;
  /// Lets it walk again, with the HUD's buttons back.
  void FreeCreature();
  void ShowDisabled() { ShowLook(false); }
  void ShowWaiting() { ShowLook(true); }
  void ShowLook(bool isWaiting);
  void ShowGiftAvailableParticles();
  void StopGiftAvailableParticles();
  std::vector<Ref<Object>> GiftSigns() const;
  void ShowGiftSigns();
  void HideGiftSigns();

  std::string m_targetSceneName;
  Ref<Object> m_giftSign;
  Ref<Object> m_giftSign2;
  Ref<Object> m_giftSign3;
  Ref<Object> m_giftAvailableParticlesPosition;
  Template<ParticleEmitter> m_giftAvailableParticles;
  Ref<Object> m_disabledStateGameObject;
  Ref<Object> m_waitingStateGameObject;

  /// The HUD's unless the scene gives one.
  Ref<core::BlackFader> m_blackFader;
  std::function<void(int)> m_onRewardedMinigameComplete;
  Ref<ParticleEmitter> m_currentParticles;
  bool m_isShowingParticles = false;
};

}  // namespace minigames
