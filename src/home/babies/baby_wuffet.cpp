/*
 * Carries a baby from hatching through its first meal and a tap to a grown life of idling, walking
 * and getting hungry. m_currentStatus holds its life stage, m_state whether it wants food, and
 * m_currentBehaviourAction what its body is doing. Update moves a grown baby on frame by frame,
 * while meals, growing up and reactions advance through routines and animation callbacks, where
 * each step has to start the next. Initialize must come before Started, which throws without
 * m_data.
 */
#include "home/babies/baby_wuffet.h"

#include "core/camera/camera_controller.h"
#include "core/foundation/home_config.h"
#include "core/foundation/yielder.h"
#include "core/saves/game_data.h"
#include "core/saves/progress/achievements_tracker.h"
#include "core/sound/sound_interface.h"
#include "engine/assets/enum_names.h"
#include "engine/base/random.h"
#include "engine/particles/particle_emitter.h"
#include "engine/tween/tween.h"
#include "home/babies/baby_wuffet_thought_bubble.h"
#include "home/babies/meal.h"
#include "home/food/ui_home_canvas.h"
#include "home/gifts/home_gifts_manager.h"
#include "home/houses/home.h"
#include "home/houses/home_caretaker.h"
#include "home/houses/home_rendezvous.h"
#include "presentation/hud/ui_buttons_controller.h"
#include "world/character/character.h"
#include "world/character/character_animations.h"
#include "world/rewards/gem.h"

namespace home {
namespace {

using core::ActionSounds;
using core::CameraController;
using core::GameData;
using core::HomeConfig;
using core::SoundInterface;
using core::Yielder;
using presentation::UIButtonsController;
using world::Character;
using world::CharacterAnimations;

constexpr std::string_view DIAMOND_LOCATION = "Rewards/Gem";
constexpr float SAVE_DATA_TIMER = 3;

constexpr float POP_OUT_TIME = 0.5f;
constexpr float PAUSE_BETWEEN_THOUGHTS = 1;
constexpr float INFANT_LOVE_TIME = 2;
constexpr float GROWN_LOVE_TIME = 3;

constexpr float MIN_IDLE_TIME = 0.2f;
constexpr float MAX_IDLE_TIME = 2;
constexpr float MOVE_VELOCITY = 4;
constexpr float WALK_TIME_SCALE = 2;
// Compared with a squared distance, so a walk ends within 0.1 units of its target.
constexpr float ARRIVE_TOLERANCE_SQR = 0.01f;

constexpr float EATING_FPS = 60;
constexpr float GROWN_FPS = 30;

/// In lengths of their animations.
constexpr float HAPPY_MEAL_REPEATS = 2;
constexpr float POINT_REPEATS = 3;
constexpr float JUMP_REPEATS = 3;
constexpr int MAX_REST_REPEATS = 2;

}  // namespace

void BabyWuffet::Describe(Fields<BabyWuffet>& fields) {
  fields.Required("animations", &BabyWuffet::m_animations);
  fields.Required("bubble", &BabyWuffet::m_bubble);
  fields.Optional("appearParticles", &BabyWuffet::m_appearParticles);
}

void BabyWuffet::Initialize(const std::string& skinName, Vec3 spawnPos) {
  Owner().SetPosition(spawnPos);
  m_animations->SetSkin(skinName);
  // The home may be null: Area then answers Any, and StartWalking gives up. Both this and m_data
  // must be set before SetGrowState, which uses them.
  m_home = HomeCaretaker::Instance() ? HomeCaretaker::Instance()->GetOwnedHouse(skinName) : nullptr;
  m_data = GameData::GetResidentData(skinName);
  SetGrowState(m_data->Status());
}

void BabyWuffet::SetRendezvous(Ref<HomeRendezvous> rendezvous) {
  if (rendezvous) m_rendezvous = rendezvous;
}

void BabyWuffet::Started() {
  if (!m_data) throw std::logic_error("a baby must be initialized as soon as it is made");
  m_hungryInterval = static_cast<float>(HomeConfig::GetResidentSatedDuration(m_data->skin));
  // Hunger also counts the time since the last saved meal. With a sated duration of 60 seconds and
  // a meal 90 seconds ago, the first StepHunger that counts makes the baby hungry.
  m_passedTimeAfterEating = static_cast<float>(m_data->GetSecondsPassedAfterFeeding());
  m_diamondPrefab = Template<world::Gem>::Find(DIAMOND_LOCATION);
}

void BabyWuffet::Update() {
  // An infant is moved on by AskForFirstMeal, its meal callbacks and Clicked, so it needs neither
  // wandering nor the hunger clock.
  if (m_currentStatus == ResidentStatus::BABY) return;
  m_currentSaveTime += Time::Delta();
  if (m_currentSaveTime >= SAVE_DATA_TIMER) {
    m_currentSaveTime = 0;
    GameData::SaveHomeIsland();
  }
  if (m_currentBehaviourAction == BabyWuffetAction::Walking) {
    StepWalk();
  } else if (m_currentBehaviourAction == BabyWuffetAction::Thinking) {
    m_targetIdleTime -= Time::Delta();
    if (m_targetIdleTime <= 0) StartWalking();
  }
  // Runs whatever the body is doing, so a food bubble can come up in the middle of a walk.
  StepHunger();
}

// The argument is ignored: pausing and resuming both save.
void BabyWuffet::ApplicationPaused(bool) { GameData::SaveHomeIsland(); }

// Enters a life stage, whether loaded by Initialize or newly reached. A stage other than GROWN or
// BABY is kept in m_currentStatus without being written to m_data.
void BabyWuffet::SetGrowState(ResidentStatus status) {
  m_currentStatus = status;
  if (status == ResidentStatus::GROWN) {
    m_data->SetStatus(status);
    // Subscribed on growing up, so an infant does not jump out of its bed when the house is
    // upgraded.
    if (m_home) m_home->OnHomeUpgraded.Add(this, &BabyWuffet::BeAstonished);
    StartThinking();
  } else if (status == ResidentStatus::BABY) {
    m_data->SetStatus(status);
    // Default makes TryFeed refuse food until AskForFirstMeal reaches its wish. An infant that was
    // fed but not tapped is still saved as BABY, so after loading it asks for its first meal
    // again.
    m_state = BabyWuffetState::Default;
    StartRoutine(AskForFirstMeal());
  }
  GameData::SaveHomeIsland();
}

void BabyWuffet::HelloWorld(Callback onHatchingComplete) {
  OnHatchingComplete.Add(std::move(onHatchingComplete));
  m_currentBehaviourAction = BabyWuffetAction::Busy;
  StartFocusing();
  // Shrunk to nothing first, so that the tween has the whole way to grow.
  Owner().SetLocalScale(0);
  Tween::Scale(this, 1, POP_OUT_TIME).Ease(Ease::InSine);
  PlayAppearParticles();
  SoundInterface::PlaySoundOneShot(ActionSounds::HatchingWuffetBorn, Owner());
  SetGrowState(ResidentStatus::BABY);
  // Raised once the stage is set and saved, but without waiting for the pop-out: the scale tween
  // still has its 0.5 seconds to run. The focus stays on until FinishGrowingUp.
  OnHatchingComplete.Raise();
  core::AchievementsTracker::TrackAfterHatched(m_animations->Skin());
}

// Shows love before hunger: the waits of 1, 2 and 1 seconds add up to 4 before m_state turns
// Hungry and TryFeed accepts a meal.
Routine BabyWuffet::AskForFirstMeal() {
  m_animations->PlayAnimationLoop(BabyAnimations::IdleWithBed);
  co_await Yielder::Wait(PAUSE_BETWEEN_THOUGHTS);
  m_bubble->Appear(BabyWuffetWish::Love);
  co_await Yielder::Wait(INFANT_LOVE_TIME);
  m_bubble->Disappear();
  co_await Yielder::Wait(PAUSE_BETWEEN_THOUGHTS);
  m_state = BabyWuffetState::Hungry;
  m_currentWish = m_bubble->ShowFoodByAreaBaby(Area());
  UIHomeCanvas::ShowFoodByHomeType(Area());
}

void BabyWuffet::Clicked(const Pointer&) {
  if (m_currentStatus == ResidentStatus::GROWN || !m_hasInfantFinishedEating) return;
  // Cleared before the animation starts, so a second tap during it cannot start growing up twice.
  m_hasInfantFinishedEating = false;
  m_bubble->Disappear();
  PlayAppearParticles();
  SoundInterface::PlaySoundOneShot(ActionSounds::FeedingCharacterGrow, Owner());
  m_animations->PlayAnimation(BabyAnimations::Hatch, 1, Bind(this, [this] { StartRoutine(FinishGrowingUp()); }));
}

// The love bubble spans the change of stage: 1 second before it and 3 after. Meanwhile m_state is
// still Hungry from the infant's meal, which holds StepHunger back from putting a food wish in the
// bubble's place; Default at the end starts the hunger clock.
Routine BabyWuffet::FinishGrowingUp() {
  m_animations->PlayAnimationLoop(BabyAnimations::Idle);
  m_bubble->Appear(BabyWuffetWish::Love);
  co_await Yielder::Wait(PAUSE_BETWEEN_THOUGHTS);
  OnInteractionEnded.Raise();
  StopFocusing();
  SetGrowState(ResidentStatus::GROWN);
  co_await Yielder::Wait(GROWN_LOVE_TIME);
  m_animations->SetTargetFPS(GROWN_FPS);
  m_state = BabyWuffetState::Default;
  m_bubble->Disappear();
}

// Takes the buttons, home interaction, camera and the character's movement for the hatching.
// StopFocusing has to give back whatever is taken here.
void BabyWuffet::StartFocusing() {
  m_isFocusing = true;
  UIButtonsController::DisableButtons();
  HomeCaretaker::DisableHomeInteraction();
  CameraController::Instance()->FocusOnTarget(Owner(), false, ENDLESS, core::ZoomFactors::Close, false);
  Character::Instance()->LockMovementStrict<BabyWuffet>();
  if (m_rendezvous) Character::Instance()->GoToPosition(m_rendezvous->Owner().Position());
}

void BabyWuffet::StopFocusing() {
  // An infant loaded by Initialize grows up without having focused, and FinishGrowingUp calls this
  // all the same. Returning here keeps it from releasing locks it did not take.
  if (!m_isFocusing) return;
  m_isFocusing = false;
  UIButtonsController::EnableButtons();
  HomeCaretaker::EnableHomeInteraction();
  CameraController::Instance()->TryStopFocusing(Owner(), true);
  Character::Instance()->UnlockMovementStrict<BabyWuffet>();
  HomeGiftsManager::EnableInputEvents();
}

void BabyWuffet::PlayAppearParticles() { ParticleEmitter::PlayOnce(m_appearParticles, {.parent = Owner()}); }

void BabyWuffet::StepHunger() {
  if (m_state != BabyWuffetState::Default) return;
  m_passedTimeAfterEating += Time::Delta();
  if (m_passedTimeAfterEating < m_hungryInterval) return;
  m_passedTimeAfterEating = 0;
  m_state = BabyWuffetState::Hungry;
  m_currentWish = m_bubble->ShowFoodByAreaGrown(Area());
}

// Returns whether the meal was taken. Food is refused while the baby is eating or has no hunger,
// and a wrong food is still eaten.
bool BabyWuffet::TryFeed(FoodType food) {
  if (m_currentBehaviourAction == BabyWuffetAction::Eating || m_state == BabyWuffetState::Default) return false;
  // Matched by name because the two enums number their members differently: the wish Taco is 6
  // here, and its name leads to FoodType::Taco. A wish that names no food leaves
  // m_wasFoodAppropriate as it was.
  if (const auto wished = ParseEnum<FoodType>(EnumName(m_currentWish))) m_wasFoodAppropriate = food == *wished;
  m_bubble->Disappear();
  if (m_currentStatus != ResidentStatus::GROWN && m_currentStatus != ResidentStatus::BABY) return false;
  Eat(food);
  return true;
}

void BabyWuffet::Eat(FoodType food) {
  m_currentBehaviourAction = BabyWuffetAction::Eating;
  // Recorded and saved before the animation, so a grown baby whose game is closed in mid-meal
  // counts as fed when Started next reads the time.
  m_data->RecordFeedingDate();
  GameData::SaveHomeIsland();
  m_animations->SetTargetFPS(EATING_FPS);
  // A meal can interrupt a walk, which runs at a time scale of 2 and may have Sad on the second
  // track. Both are undone here, as starting the meal drops the callback that would have ended the
  // mood.
  m_animations->SetTimeScale(1);
  m_animations->StopAdditionalAnimation();
  const Meal meal = Meal::Of(food);
  SoundInterface::PlaySoundInterrupt(meal.sound, Owner());
  m_animations->PlayAnimation(IsInfant() ? meal.inBed : meal.grown, 1, Bind(this, &BabyWuffet::ReactToMeal));
}

// Second half of a meal, called when the eating animation is over. The action is still Eating, so
// neither another meal nor BeAstonished can cut in before FinishMeal.
void BabyWuffet::ReactToMeal() {
  using enum BabyAnimations;
  const Callback finish = Bind(this, &BabyWuffet::FinishMeal);
  if (m_wasFoodAppropriate) {
    m_diamondPrefab.InstantiateAt(Owner().Position())->Scatter(Owner().Position());
    SoundInterface::PlaySoundInterrupt(ActionSounds::BabyEatHappy, Owner());
    m_animations->PlayAnimation(IsInfant() ? EatHappyWithBed : EatHappy, HAPPY_MEAL_REPEATS, finish);
  } else {
    SoundInterface::PlaySoundInterrupt(ActionSounds::BabyEatUnhappy, Owner());
    m_animations->PlayAnimation(IsInfant() ? EatUnhappyWithBed : EatUnhappy, 1, finish);
  }
}

void BabyWuffet::FinishMeal() {
  if (IsInfant()) {
    // It goes on counting as Eating, so that it takes no second meal.
    m_animations->PlayAnimationLoop(BabyAnimations::IdleWithBed);
    m_bubble->Appear(BabyWuffetWish::Grow);
    // Lets Clicked through; the infant waits in this condition until it is tapped.
    m_hasInfantFinishedEating = true;
    return;
  }
  m_state = BabyWuffetState::Default;
  // Hunger is counted from the end of the meal while the game runs, though the saved date is that
  // of its start.
  m_passedTimeAfterEating = 0;
  StartThinking();
}

void BabyWuffet::StartThinking() {
  m_animations->PlayAnimationLoop(BabyAnimations::Idle);
  m_currentBehaviourAction = BabyWuffetAction::Thinking;
  // Update counts this down and then calls StartWalking, so a pause lasts from 0.2 to 2 seconds.
  m_targetIdleTime = Random::Game().Range(MIN_IDLE_TIME, MAX_IDLE_TIME);
}

void BabyWuffet::StartWalking() {
  using enum BabyAnimations;
  if (!m_home) {
    Log::Info("Baby wuffet \"{}\" doesn't have home!", m_data->skin);
    // Busy without a callback stops the wandering, so the message is not logged again after every
    // pause. Hunger goes on, and a finished meal leads through StartThinking back to here.
    m_currentBehaviourAction = BabyWuffetAction::Busy;
    m_animations->PlayAnimationLoop(Sad);
    return;
  }
  m_currentBehaviourAction = BabyWuffetAction::Walking;
  // Drops the reaction of the previous walk, which would otherwise run as well on arrival.
  // Listeners added from elsewhere go with it, so they have to subscribe anew for each walk.
  OnTargetReached.Clear();
  OnTargetReached.Add(this, IsHouseBuilt() ? &BabyWuffet::RestAtHome : &BabyWuffet::PointAtHouse);
  m_targetMovePosition = m_home->GetRandomPositionInsideYard();
  m_targetMovePosition.y = 0;
  // Needs the new target, since CurrentDirection measures from the baby to m_targetMovePosition.
  const float heading = GetTowardsAngle(CurrentDirection());
  m_animations->SetTimeScale(WALK_TIME_SCALE);
  m_animations->PlayAnimationLoop(IsFacingRight(heading) ? WalkRight : IsFacingLeft(heading) ? WalkLeft : WalkFront);
  // Added after the loop, which clears the callbacks. The loop has no end of its own to stop the
  // mood, so it lasts through the walk.
  if (!IsHouseBuilt()) m_animations->PlayAdditionalAnimation(Sad);
}

void BabyWuffet::StepWalk() {
  // The zero vector stands for no target, so a spot at exactly the origin is passed over as well.
  if (m_targetMovePosition == Vec3(0)) return StartThinking();
  Owner().SetPosition(MoveTowards(Owner().Position(), m_targetMovePosition, MOVE_VELOCITY * Time::Delta()));
  if (HasArrived()) Arrive();
}

void BabyWuffet::Arrive() {
  // Set before the event: Update must not step the walk again, and a listener that changes the
  // action must have the last word.
  m_currentBehaviourAction = BabyWuffetAction::Busy;
  OnTargetReached.Raise();
}

void BabyWuffet::RestAtHome() {
  // The upper bound is left out of the range, so 1 to 2 + 1 gives one or two lengths.
  m_animations->PlayRandomOneShot(Random::Game().Range(1, MAX_REST_REPEATS + 1),
                                  Bind(this, &BabyWuffet::StartThinking));
}

void BabyWuffet::PointAtHouse() {
  using enum BabyAnimations;
  // Measured from where the baby stands to the house, as the direction of the finished walk says
  // nothing about it.
  const bool isPlotToTheRight = IsFacingRight(GetTowardsAngle(m_home->Owner().Position() - Owner().Position()));
  m_animations->PlayAnimation(isPlotToTheRight ? PointRight : PointLeft, POINT_REPEATS,
                              Bind(this, &BabyWuffet::StartThinking));
  // Has to follow PlayAnimation, which would clear the callback that ends the mood with the
  // pointing.
  m_animations->PlayAdditionalAnimation(Sad);
}

void BabyWuffet::BeAstonished() {
  SoundInterface::PlayRandomWuffetVoice(Owner(), true);
  // A meal cut short would lose its diamond and leave the baby hungry without a bubble.
  if (m_currentBehaviourAction == BabyWuffetAction::Eating) return;
  // Takes the baby out of a walk or a pause. The jump's callback starts a new pause, and the old
  // target is not resumed.
  m_currentBehaviourAction = BabyWuffetAction::Busy;
  m_animations->StopAdditionalAnimation();
  m_animations->PlayAnimation(BabyAnimations::HappyJump, JUMP_REPEATS, Bind(this, &BabyWuffet::StartThinking));
}

// Needs a home. StartWalking rules out a null one before it asks.
bool BabyWuffet::IsHouseBuilt() const { return m_home->IsCompleted(); }

// Any has no foods of its own, so a baby without a home wishes for the bottle.
HomeType BabyWuffet::Area() const { return m_home ? m_home->homeType : HomeType::Any; }

Vec3 BabyWuffet::CurrentDirection() const { return Normalized(m_targetMovePosition - Owner().Position()); }

bool BabyWuffet::HasArrived() const {
  return SquaredLength(m_targetMovePosition - Owner().Position()) <= ARRIVE_TOLERANCE_SQR;
}

float BabyWuffet::GetTowardsAngle(Vec3 direction) { return CharacterAnimations::GetTowardsAngle(direction); }

bool BabyWuffet::IsFacingRight(float angle) { return CharacterAnimations::IsFacingRight(angle); }

// Left is the mirror image of right: -90 counts as left exactly when 90 counts as right.
bool BabyWuffet::IsFacingLeft(float angle) { return IsFacingRight(-angle); }

int BabyWuffet::GetFacingDirection(float angle) { return IsFacingRight(angle) ? 2 : IsFacingLeft(angle) ? 1 : 0; }

}  // namespace home
