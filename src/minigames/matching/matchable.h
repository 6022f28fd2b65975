#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/sound/sounds.h"
#include "engine/input/pointer_handlers.h"
#include "minigames/common.h"
#include "world/activities/activity_part.h"

namespace engine {
class TrackEntry;
}

namespace presentation {
class RigAnimationBase;
}

namespace minigames {

/// A creature of a matching game. It wears one of its looks, each an animation of its rig: an inactive look, a right
/// one and some wrong ones. Each tap shows the next wrong look and, after the last, the right one; the tap after its
/// allowance makes it shrink away and come back with another look. Its animations are classified by name, so that a rig
/// for it needs no list:
///
///     Parrot_Base_Inactive  Parrot_Base_Right  Parrot_Wrong_1  Parrot_Wrong_2  Parrot_Anim_Idle  Parrot_Anim_Click
///     Parrot_Life_1 ...     (the taps left, shown on track 2)    Parrot_Life_1_Click ...  (one of them being lost)
///
/// The allowance is the first character of the rig's initial skin name: "3Parrot" allows three taps.
class Matchable : public world::ActivityPart, public ClickHandler, public PressHandler {
 public:
  static void Describe(Fields<Matchable>& fields);

  /// After each accepted tap.
  Event<Matchable&> OnClicked;
  /// As it begins to shrink away.
  Event<Matchable&> OnFail;

  /// Reads the looks from the rig, and shows the inactive one.
  void Initialize() override;
  void SetToWaiting() override;
  void Begin() override;
  /// Shrinks away and comes back, in the state that it has.
  void Reset() override;

  void Clicked(const Pointer& pointer) override;
  void Pressed(const Pointer&) override {}

  virtual void PlayCompleted();
  virtual void ClickedCorrect();
  virtual void ClickedWrong(int index);

  /// Stops taking taps.
  void DisableClicking() { Disable(); }
  /// Shows that wrong look; an index out of range is ignored.
  void SetWrong(int index);
  /// Shows the right look, with a fresh allowance.
  void SetCorrect();
  /// Moves the display of taps left one step on, without showing it.
  void SpendLife();

  bool Correct() const { return m_isCorrect; }
  int WrongCount() const { return static_cast<int>(m_baseWrong.size()); }
  int Lives() const { return m_lives; }
  int CurrentLife() const { return m_currentLife; }
  int ClickCount() const { return m_clickNo; }
  int CurrentWrongId() const { return m_currentWrongId; }
  bool IsGameOver() const { return m_gameOver; }
  bool IsClickLocked() const { return m_clickLocked; }
  Ref<presentation::RigAnimationBase> RigBase() const { return m_rigBase; }
  const std::string& BaseInactive() const { return m_baseInactive; }
  const std::string& BaseCorrect() const { return m_baseCorrect; }
  const std::vector<std::string>& BaseWrong() const { return m_baseWrong; }
  const std::string& IdleAnimation() const { return m_Idle; }
  const std::string& ClickAnimation() const { return m_Click; }
  const std::vector<std::string>& LifeLostAnimations() const { return m_lifeLostAnims; }
  const std::vector<std::string>& LifeIdleAnimations() const { return m_lifeIdleAnims; }

  Ref<Object> CorrectClickParticlesPosition() const { return m_correctClickParticlesPosition; }
  Ref<Object> FailedClickParticlesPosition() const { return m_failedClickParticlesPosition; }

 protected:
  /// The look on track 0 and the tap reaction on track 1, followed by the idle loop.
  void ShowLookAndReact(const std::string& look);
  void StartClickLock();
  void LifeDisplayStep();
  void PlaySound(core::ActivitySounds sound);

 private:
  void ReadSkeleton();
  void ClassifyAnimation(const std::string& name);
  void Restart();
  void Reactivate();
  Routine ClickLock();
  float LengthOf(const std::string& animation);

  Ref<Object> m_correctClickParticlesPosition;
  Ref<Object> m_failedClickParticlesPosition;
  core::ActivitySounds m_wrongSound1 = core::ActivitySounds::MatchingFlowerClickSad;
  core::ActivitySounds m_wrongSound2 = core::ActivitySounds::MatchingFlowerClickConfused;
  core::ActivitySounds m_correctSound = core::ActivitySounds::MatchingFlowerClickHappy;
  Ref<presentation::RigAnimationBase> m_rigBase;

  std::string m_baseInactive;
  std::string m_baseCorrect;
  std::vector<std::string> m_baseWrong;
  std::string m_Idle;
  std::string m_Click;
  std::vector<std::string> m_lifeLostAnims;
  std::vector<std::string> m_lifeIdleAnims;
  std::shared_ptr<TrackEntry> m_trackEntry;
  Vec3 m_initialScale{1};
  int m_lives = 0;
  int m_currentLife = 0;
  int m_clickNo = 0;
  int m_currentWrongId = 0;
  bool m_isCorrect = false;
  float m_clickAnimDuration = 0;
  bool m_gameOver = false;
  /// It has played its part in a won game.
  bool m_isWon = false;
  bool m_clickLocked = false;
};

}  // namespace minigames
