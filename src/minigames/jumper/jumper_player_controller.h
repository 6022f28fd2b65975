#pragma once

#include "minigames/common.h"
#include "minigames/frame/minigame_base.h"
#include "minigames/jumper/jumper_cam_follow.h"
#include "minigames/jumper/jumper_character_animations.h"
#include "minigames/jumper/jumper_click.h"
#include "minigames/jumper/jumper_platform.h"
#include "minigames/jumper/jumper_rescue_object.h"
#include "minigames/jumper/jumper_win_particles_controller.h"

namespace minigames {

/// The climbing creature, and the game's controller: each tap is queued and becomes one jump.
class JumperPlayerController final : public MinigameBase {
 public:
  static void Describe(Fields<JumperPlayerController>& fields);

  void Pause(bool showPopup) override;
  void Lose() override;
  void ContinueAfterWatchingAd() override;
  void Unpause() override;
  void Complete(bool success) override;

  /// It stands on something and would answer a tap.
  bool IsReady() const { return m_canClick && !m_isJumping && !IsPaused(); }
  bool IsFinished() const { return m_isFinished; }
  Ref<JumperRescueObject> RescueObject() const { return m_rescueObject; }
  /// The tap entry: queued, when it can be played.
  void OnScreenClicked(ScreenPosition xPos);

 private:
  void Enabled() override;
  void Disabled() override;
  void Started() override;
  void Update() override;

  void StartJump();
  Routine MoveToTargetPosition(bool isCorrect);
  void PlayJumpAnimation();
  void SafeZoneCheck(bool isCorrect);
  void Landed();
  void CheckCompletion();
  void OnPlatformFell(Ref<JumperPlatform> platform, float drop, float duration, bool hasBroken);
  void LoseAction();
  Routine FallDown();
  Routine WinDelayed();

  /// The last share of a jump, in which a wrong one is caught.
  float m_safeZoneSize = 0.3f;
  Ref<JumperCharacterAnimations> m_characterAnimations;
  Ref<JumperCamFollow> m_camera;
  Ref<Object> m_rescueObjectBoneParent;
  Ref<JumperWinParticlesController> m_winParticles;
  bool m_keyboardControl = true;

  Ref<JumperRescueObject> m_rescueObject;
  ScreenPosition m_currentCorrectDirection = ScreenPosition::None;
  Vec3 m_targetMovePosition{0};
  Routine m_moveRoutine;
  bool m_isJumping = false;
  std::vector<JumperClick> m_clicks;
  bool m_isInsideSafeZone = false;
  bool m_canClick = false;
  bool m_isFinished = false;
  float m_currentJumpDuration = 0.3f;
  Ref<JumperPlatform> m_currentPlatform;
  Ref<JumperPlatform> m_targetPlatform;
  bool m_isBackgroundPlaying = false;
  Vec3 m_continuePosition{0};
  bool m_platformsFall = true;
  // From a fall until the climb goes on: the popup offering to go on is up, and the back key pauses nothing under it.
  bool m_isOfferingToGoOn = false;
};

}  // namespace minigames
