#pragma once

#include "minigames/common.h"
#include "minigames/frame/minigame_base.h"
#include "minigames/jumper/jumper_cam_follow.h"
#include "minigames/jumper/jumper_character_animations.h"
#include "minigames/jumper/jumper_platform.h"
#include "minigames/jumper/jumper_rescue_object.h"

namespace minigames {

/// The climbing creature, and the game's controller: each tap is queued and becomes one jump.
class JumperPlayerController final : public MinigameBase {
 public:
  static void Describe(Fields<JumperPlayerController>& fields);

  void Pause(bool showPopup) override;
  void Lose() override;
  void ContinueAfterWatchingAd() override;
  void Complete(bool success) override;

  /// It stands on something and would answer a tap.
  bool IsReady() const { return m_canClick && !m_isJumping && !IsPaused(); }

 private:
  void Enabled() override;
  void Disabled() override;
  void Started() override;
  void Update() override;

  void OnScreenClicked(ScreenPosition side);
  void OnPlatformFell(float drop, float duration, bool hasBroken);
  Routine MoveToTargetPosition(ScreenPosition tapped);
  void TakeOff();
  void Land(bool canFall);
  void LoseAction();
  Routine FallDown();
  Routine WinDelayed();

  /// The last share of a jump, in which a wrong one is caught.
  float m_safeZoneSize = 0.3f;
  Ref<JumperCharacterAnimations> m_characterAnimations;
  Ref<JumperCamFollow> m_camera;
  Ref<Object> m_rescueObjectBoneParent;
  Ref<ParticleEmitter> m_winParticles;
  bool m_keyboardControl = true;

  Ref<JumperRescueObject> m_rescueObject;
  Ref<JumperPlatform> m_currentPlatform;
  Ref<JumperPlatform> m_targetPlatform;
  std::vector<ScreenPosition> m_clicks;
  bool m_isJumping = false;
  bool m_canClick = false;
};

}  // namespace minigames
