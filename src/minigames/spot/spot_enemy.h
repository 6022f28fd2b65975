#pragma once

#include <string>

#include "core/sound/sounds.h"
#include "engine/input/pointer_handlers.h"
#include "engine/render/picture.h"
#include "minigames/common.h"
#include "minigames/spot/spot_correct_enemy_walk_direction.h"

namespace engine {
class BonePin;
class Collider2D;
class RigRenderer;
class Sprite;
}  // namespace engine

namespace minigames {

/// One walker on a floor of the playhouse stage. It crosses its floor and wraps round, an item in one hand; a tap on a
/// carrier sends the item flying to its slot on the table, a tap on any other walker costs lives.
class SpotEnemy final : public Component, public PressHandler {
 public:
  static constexpr float TOLERANCE = 0.01f;
  /// The floor spacing at which a walker keeps its template's size.
  static constexpr float UNIT_SPACING = 2.83f;
  static void Describe(Fields<SpotEnemy>& fields);

  Event<> OnSideReached;
  Event<Vec3> OnCorrectClicked;
  Event<> OnItemRescued;
  /// With the change of lives, which is negative, and where the walker was.
  Event<int, Vec3> OnWrongClicked;

  void SetupEnemy(SpotCorrectEnemyWalkDirection walkDirection, float currentSpacing, float moveVelocity,
                  Picture holdingHandSprite, bool isCorrect, Vec3 throwTargetLocation);
  void BeginWalking(Vec3 targetLeftBounds, Vec3 targetRightBounds);
  void SetupWalkingDirection();
  void PlayAnim(const std::string& animName, bool loop, bool isWalking);
  void DisableInputIfIncorrect();
  void DisableInputAndPause();
  void EnableInput();
  void RunAndDisappear();
  void AppearOnOppositeSide();
  void DropHoldingObject();
  void ChangeHoldingHand(const std::string& targetBone);
  /// Freezes its animation and its tap area, as a pause does; on continuing the tap area is back only where the play
  /// had left it on.
  void SetPaused(bool isPaused);
  void SetInputEnabled(bool isEnabled);

  Ref<Collider2D> Collider() const;
  float GetDistanceFromTargetSqr() const;
  /// It carries a target that has not been tapped yet.
  bool IsCorrectEnemy() const { return m_isCorrectEnemy; }
  bool IsWalking() const { return m_isBegin; }
  SpotCorrectEnemyWalkDirection Direction() const { return m_currentDir; }
  Picture HoldingSprite() const;
  Ref<Sprite> HoldingObject() const { return m_boneFollowSR; }

  void Pressed(const Pointer& pointer) override;

 private:
  static constexpr float BOUNDS_MARGIN = 1;
  static constexpr float RUN_OFF_SPEEDUP = 4;
  static constexpr float MIN_TIME_SCALE = 0.9f;
  static constexpr float MAX_TIME_SCALE = 1.1f;
  static constexpr float SHAKE_DURATION = 0.2f;
  static constexpr float SHAKE_STRENGTH = 0.05f;
  static constexpr int DROPPED_SORTING_ORDER = 20;
  static constexpr float SHOW_DURATION = 1;
  static constexpr float SHOW_SCALE = 5;
  static constexpr float CURVE_LENGTH = 0.7f;
  static constexpr float CURVE_ACCELERATION = 0.5f;
  static constexpr float CURVE_MIN_SWING = 2;
  static constexpr float CURVE_MAX_SWING = 4;
  static constexpr float FIRST_CONTROL_POINT = 0.3f;
  static constexpr float SECOND_CONTROL_POINT = 0.6f;

  void Created() override;
  void Update() override;
  void Destroyed() override;

  Routine PlayAnimCallback(std::string animName, std::function<void()> callback);
  Routine SendItemToTargetPlace();

  Ref<RigRenderer> m_skeleton;
  Ref<Sprite> m_boneFollowSR;
  Ref<BonePin> m_follower;
  int m_healthLostOnWrongClick = 1;
  core::MinigameSounds m_correctSound = core::MinigameSounds::PlayhouseItemCorrectMouse;
  core::MinigameSounds m_wrongSound = core::MinigameSounds::PlayhouseItemWrongMouse;
  std::string m_leftHandBoneName;
  std::string m_rightHandBoneName;
  std::string m_walkLeftAnim;
  std::string m_walkRightAnim;
  std::string m_incorrectClickAnim;
  std::string m_correctClickAnim;
  std::string m_waitingAnim;

  float m_targetMoveVel = 0;
  float m_moveVel = 0;
  bool m_isBegin = false;
  bool m_isCorrectEnemy = false;
  Vec3 m_rightBounds{0};
  Vec3 m_leftBounds{0};
  Vec3 m_targetPos{0};
  SpotCorrectEnemyWalkDirection m_currentDir = SpotCorrectEnemyWalkDirection::Right;
  Vec3 m_throwTargetPosition{0};
  Ref<Collider2D> m_colliderComponent;
  /// What the play wants of the tap area, which a pause hides for as long as it lasts.
  bool m_isInputEnabled = true;
  bool m_isPaused = false;
  Routine m_animationRoutine;
  bool m_shouldAppearAgain = true;
  bool m_isDropped = false;
};

}  // namespace minigames
