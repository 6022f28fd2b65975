#pragma once

#include <memory>
#include <vector>

#include "core/saves/home/home_type.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/template.h"
#include "home/common.h"
#include "home/hatching/tap_hint.h"

namespace core {
class ResidentData;
}
namespace engine {
class ParticleEmitter;
}

namespace home {

class HatchBot9000Animations;
class HatchBot9000Egg;
class Hatchbot9000TimerDisplay;
class HomeRendezvous;
class PopupSpeedUpHatch;

enum class HatchbotState {
  Disappearing,
  PoweringUp,
  GoingToCollectEgg,
  CollectingEgg,
  GoingBackToDock,
  Incubating,
  IncubationComplete,
  OpeningDoors,
  Hatching,
};

/// Marks the robot's child in which the egg sits.
class Hatchbot9000EggSlot final : public Component {};

/// The robot that fetches an egg from the creature's basket, incubates it at its dock and lets the player crack it. It
/// only reads the resident's record: its plot writes that when it hears the events.
class Hatchbot9000 final : public Component, public ClickHandler {
 public:
  static void Describe(Fields<Hatchbot9000>& fields);

  /// It is about to take the egg out of the basket, which saves the basket.
  Event<> OnTakingEgg;
  /// It has reached the basket.
  Event<> OnPickup;
  Event<> OnIncubationStarted;
  /// May come more than once.
  Event<> OnIncubationFinished;
  Event<> OnHatchComplete;
  /// At the end of each leg of the path; each leg sets its own.
  Event<> OnTargetReached;

  /// Off while another robot's egg hatches, until that baby has grown.
  bool CanClick = true;

  void SetRandezvous(Ref<HomeRendezvous> rendezvous);
  /// The path runs from the dock outwards. With `arriveInstantly` the way out counts as driven.
  void SetBotData(std::shared_ptr<core::ResidentData> data, std::vector<Vec3> path = {}, bool arriveInstantly = false);
  /// The area of its plot, handed on to the speed-up popup.
  void SetHomeType(HomeType homeType) { m_homeType = homeType; }

  /// Incubates from the record's start time, with the egg already inside.
  void ResumeHatching();
  void RetrieveEgg();
  void PowerUp() { StartRoutine(PowerOnSequence()); }
  /// A state is never entered twice in a row. The callback comes when the state's one-shot animation ends.
  void ChangeBotState(HatchbotState state, Callback callback = {});

  HatchbotState State() const { return m_currentState; }
  const core::ResidentData& Resident() const { return *m_currentResidentData; }

  void Clicked(const Pointer& pointer) override;

 private:
  void Created() override;
  void Update() override;

  void SetStateActions(Callback callback);
  void AnnounceReadyEgg();
  Routine LoopReadySound();
  Routine PowerOnSequence();
  void GoToCollect();
  void Drive();
  void SetNextPathPosition();
  float GetMoveDirectionAngle() const;
  void CreateIncubatorEgg();
  void CollectEgg();
  void GoBackToDockStation();
  void BeginIncubating();
  void FinishIncubating();
  void OpenPopup();
  void OnPopupClosed();
  void OpenDoors();
  void BeginHatching();
  void Disappear();
  void DestroyBot() { Owner().Destroy(); }

  Template<HatchBot9000Egg> m_eggPrefab;
  Template<PopupSpeedUpHatch> m_popupPrefab;
  Template<ParticleEmitter> m_readyParticles;
  Ref<Object> m_hintTarget;

  Ref<HatchBot9000Animations> m_animations;
  Ref<Hatchbot9000TimerDisplay> m_timerDisplay;
  Ref<HatchBot9000Egg> m_currentEgg;
  Ref<PopupSpeedUpHatch> m_popup;
  Ref<ParticleEmitter> m_currentReadyParticles;
  Ref<HomeRendezvous> m_rendezvous;
  TapHint m_hint;
  Routine m_readySound;
  std::shared_ptr<core::ResidentData> m_currentResidentData;

  HatchbotState m_currentState = HatchbotState::Disappearing;
  std::vector<Vec3> m_currentPath;
  int m_currentPathIndex = 0;
  HomeType m_homeType = HomeType::Any;
  Vec3 m_targetPosition{0};
  float m_moveSpeed = 0;
};

}  // namespace home
