#pragma once

#include <memory>
#include <string>

#include "core/saves/home/home_type.h"
#include "core/saves/home/resident_data.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/template.h"
#include "home/babies/baby_wuffet_wish.h"
#include "home/common.h"
#include "home/food/food_type.h"

namespace engine {
class ParticleEmitter;
}

namespace world {
class Gem;
}

namespace home {

class BabyWuffetAnimations;
class BabyWuffetThoughtBubble;
class Home;
class HomeRendezvous;

/// While it is Busy, a timed animation or a sequence is in charge.
enum class BabyWuffetAction { Thinking, Walking, Busy, Eating };
enum class BabyWuffetState { Default, Hungry };

/// The resident of a house. As an infant it lies in bed until it has been fed and tapped; grown, it wanders about its
/// yard and wishes for food from time to time.
class BabyWuffet final : public Component, public PressHandler, public ReleaseHandler, public ClickHandler {
 public:
  using ResidentStatus = core::ResidentData::ResidentStatus;

  static void Describe(Fields<BabyWuffet>& fields);

  /// An infant has grown up.
  static inline Event<> OnInteractionEnded;
  Event<> OnHatchingComplete;
  /// At the end of each walk, with what it is to do there, chosen as it set off.
  Event<> OnTargetReached;

  /// Takes up the life stage that is saved for that skin.
  void Initialize(const std::string& skinName, Vec3 spawnPos);
  /// Comes out of its egg.
  void HelloWorld(Callback onHatchingComplete = {});
  /// Where the creature stands to watch the hatching.
  void SetRendezvous(Ref<HomeRendezvous> rendezvous);
  void SetGrowState(ResidentStatus status);
  /// A hungry baby eats anything, but pays a diamond only for what it wished for.
  bool TryFeed(FoodType food);

  /// Of the walk that it is on.
  Vec3 CurrentDirection() const;
  bool HasArrived() const;
  /// Degrees from +z towards +x.
  static float GetTowardsAngle(Vec3 direction);
  static bool IsFacingRight(float angle);
  static bool IsFacingLeft(float angle);
  /// 2 for right, 1 for left, else 0.
  static int GetFacingDirection(float angle);

  /// These two keep a touch from reaching the plot.
  void Pressed(const Pointer&) override {}
  void Released(const Pointer&) override {}
  void Clicked(const Pointer& pointer) override;

 private:
  void Started() override;
  void Update() override;
  void ApplicationPaused(bool isPaused) override;

  Routine AskForFirstMeal();
  Routine FinishGrowingUp();
  void StartFocusing();
  void StopFocusing();
  void PlayAppearParticles();

  void StepHunger();
  void Eat(FoodType food);
  void ReactToMeal();
  void FinishMeal();

  void StartThinking();
  void StartWalking();
  void StepWalk();
  void Arrive();
  /// What it does on arriving by a built house, and by an unbuilt one.
  void RestAtHome();
  void PointAtHouse();
  void BeAstonished();
  bool IsHouseBuilt() const;
  bool IsInfant() const { return m_currentStatus == ResidentStatus::BABY; }
  HomeType Area() const;

  Ref<BabyWuffetAnimations> m_animations;
  Template<ParticleEmitter> m_appearParticles;
  Ref<BabyWuffetThoughtBubble> m_bubble;

  Ref<Home> m_home;
  Ref<HomeRendezvous> m_rendezvous;
  std::shared_ptr<core::ResidentData> m_data;
  Template<world::Gem> m_diamondPrefab;
  ResidentStatus m_currentStatus = ResidentStatus::NOT_YET_FOUND;
  BabyWuffetState m_state = BabyWuffetState::Default;
  BabyWuffetAction m_currentBehaviourAction = BabyWuffetAction::Thinking;
  BabyWuffetWish m_currentWish = BabyWuffetWish::None;
  Vec3 m_targetMovePosition{0};
  float m_targetIdleTime = 0;
  float m_currentSaveTime = 0;
  float m_hungryInterval = 0;
  float m_passedTimeAfterEating = 0;
  bool m_hasInfantFinishedEating = false;
  bool m_wasFoodAppropriate = false;
  bool m_isFocusing = false;
};

}  // namespace home
