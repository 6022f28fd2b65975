/*
 * Declares a board slot that keeps the state it should show apart from the one it does show, so
 * that data can change at any moment while the visuals change only in Update.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/input/pointer_handlers.h"
#include "engine/skeleton/rig_asset.h"
#include "home/common.h"

namespace engine {
class Label;
class ParticleEmitter;
}  // namespace engine

namespace core {
class ResidentData;
}

namespace presentation {
class RigAnimationBaseUI;
class TweenAnimator;
}  // namespace presentation

namespace home {

// None stands for nothing shown yet; StateOf never returns it.
enum class HatcheryBookSlotState { None, Locked, Carrying, Hatching, Ready, Completed };

/// One creature's slot on the hatchery board.
class HatcheryBoardEgg final : public Component, public ClickHandler {
 public:
  static void Describe(Fields<HatcheryBoardEgg>& fields);

  /// The slot shows the new state in its next frame.
  void SetStateAccordingToData();
  // May be ahead of the screen until the next Update.
  HatcheryBookSlotState CurrentState() const { return m_currentState; }
  void PlayAnimation(std::string_view name, bool loop);
  void PlayOneShot(std::string_view name, std::string_view loopName, bool checkIfPlaying, float delay = 0);

  void Clicked(const Pointer& pointer) override;

 private:
  void Started() override;
  void Update() override;
  void Disabled() override;

  void ShowState();
  void ShowTimer(bool isOn);
  void ShowSign(bool isOn);
  Routine CountDown();
  void Pulse();
  void PlayClickParticles();

  Ref<presentation::RigAnimationBaseUI> m_eggRigData;
  std::string m_skinName;
  // Used in each state but Completed, which takes m_babyRig.
  RigAsset m_eggRig;
  RigAsset m_babyRig;
  // These four names are optional fields, and the defaults here stand where none is given.
  std::string m_lockedIdleNoBasket = "LockedIdleNoBasket";
  std::string m_unlockedIdleNoBasket = "UnlockedIdleNoBasket";
  std::string m_happyHatched = "HappyHatched";
  std::string m_babyIdle = "Idle";
  Ref<Label> m_timeText;
  Ref<presentation::TweenAnimator> m_exclamationSignTween;
  Ref<presentation::TweenAnimator> m_timerTween;
  Ref<ParticleEmitter> m_clickParticles;
  Color m_accentColor;

  HatcheryBookSlotState m_currentState = HatcheryBookSlotState::None;
  HatcheryBookSlotState m_previousState = HatcheryBookSlotState::None;
  // Filled by SetStateAccordingToData, which must run before CountDown, as that reads the time
  // left from it.
  std::shared_ptr<core::ResidentData> m_residentData;
  Vec3 m_initScale{1};
  // Matches the last preset played, so an unchanged state starts no second countdown.
  bool m_isTimerEnabled = false;
  bool m_isSignEnabled = false;
};

}  // namespace home
