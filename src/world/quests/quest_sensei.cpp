/*
 * A quest giver that appears beside the creature, waits to be walked into and hands out its quest
 * at the next input. Started and each completed quest lead to Appear; the trigger leads to
 * ApproachQuestSensei, which focuses the camera and starts WaitForClick. That routine hides the
 * sensei and assigns the quest, without raising OnQuestAccepted.
 */
#include "world/quests/quest_sensei.h"

#include "core/camera/camera_controller.h"
#include "core/input/input_manager.h"
#include "engine/base/random.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tween.h"
#include "world/character/character.h"

namespace world {
namespace {

constexpr float APPEAR_DISTANCE = 5;
constexpr float SIDEWAYS = 90;
constexpr float POP_TIME = 0.4f;

}  // namespace

void QuestSenseiAnimations::Describe(Fields<QuestSenseiAnimations>& fields) {
  fields.Required("animationName", &QuestSenseiAnimations::animationName);
  fields.Required("questSenseiState", &QuestSenseiAnimations::questSenseiState);
}

void QuestSensei::Describe(Fields<QuestSensei>& fields) {
  fields.Base<QuestGiver>();
  fields.Optional("questSenseiAnimations", &QuestSensei::m_questSenseiAnimations);
  fields.Optional("appearParticles", &QuestSensei::m_appearParticles);
  fields.Action("Cheer", &QuestSensei::Cheer);
  fields.Action("SetAction", &QuestSensei::SetAction);
  fields.Action("ShowQuestInfo", &QuestSensei::ShowQuestInfo);
}

void QuestSensei::Created() { m_senseiCollider = GetComponent<BoxCollider>(); }

void QuestSensei::Enabled() {
  QuestGiver::Enabled();
  OnQuestAccepted.Add(this, &QuestSensei::Disappear);
  OnAppearAtDestination.Add(this, &QuestSensei::Appear);
  OnQuestComplete.Add(this, &QuestSensei::Appear);
}

void QuestSensei::Disabled() {
  QuestGiver::Disabled();
  OnQuestAccepted.Remove(this, &QuestSensei::Disappear);
  OnAppearAtDestination.Remove(this, &QuestSensei::Appear);
  OnQuestComplete.Remove(this, &QuestSensei::Appear);
}

void QuestSensei::Started() {
  QuestGiver::Started();
  OnAppearAtDestination.Raise();
}

void QuestSensei::ApproachQuestGiver() {
  // A second wait would hand out two quests for one tap.
  if (HasAvailableQuest() && !IsWaitingForTap()) ApproachQuestSensei();
}

void QuestSensei::ApproachQuestSensei() {
  // Has no end of its own; FocusOnParts, called when the quest is assigned, moves the camera on or
  // asks it to let go.
  core::CameraController::Instance()->FocusOnTarget(Owner(), false, ENDLESS, core::ZoomFactors::Medium, true);
  ShowQuestInfo();
  m_clickWait = StartRoutine(WaitForClick());
}

Routine QuestSensei::WaitForClick() {
  co_await Until([] { return core::InputManager::Instance()->HasNewInput; });
  Disappear();
  AssignNewQuest();
}

void QuestSensei::Appear() {
  // Once the last quest has been handed out, the sensei stays hidden.
  if (!HasAvailableQuest()) return;
  m_senseiCollider->SetEnabled(true);
  const float side = Random::Game().Chance(0.5f) ? SIDEWAYS : -SIDEWAYS;
  // The side is measured from the sensei's own heading. At a heading of 0, 90 gives the direction
  // (1, 0, 0), so the place is 5 units along x from the creature; -90 gives the opposite side.
  Owner().SetPosition(Character::Instance()->Position() + DirDromAngle(side, false) * APPEAR_DISTANCE);
  // After the move, so that the burst shows at the new place.
  PlayParticles();
  Tween::Scale(this, 1, POP_TIME).Ease(Ease::OutBack);
}

void QuestSensei::Disappear() {
  PlayParticles();
  Tween::Scale(this, 0, POP_TIME).Ease(Ease::InBack);
  // ApproachQuestGiver tests for a queued quest, not for a running one, so the disabled collider
  // is what keeps the sensei from being approached during a quest.
  m_senseiCollider->SetEnabled(false);
}

void QuestSensei::PlayParticles() const {
  ParticleEmitter::PlayOnce(m_appearParticles, {.position = Owner().Position()});
}

void QuestSensei::PlayAnimation(QuestSenseiActions action, bool loop) {
  QuestGiver::PlayAnimation(GetAnimationFromAction(action), loop);
  // An animation played once is followed by the looping idle one.
  if (!loop) AddAnimation(QuestSenseiActions::Idle, true);
}

void QuestSensei::AddAnimation(QuestSenseiActions action, bool loop) {
  QuestGiver::AddAnimation(GetAnimationFromAction(action), loop, 0);
}

std::string QuestSensei::GetAnimationFromAction(QuestSenseiActions action) const {
  const auto entry = std::ranges::find(m_questSenseiAnimations, action, &QuestSenseiAnimations::questSenseiState);
  // The first matching entry wins; an action without one gives an empty name.
  return entry == m_questSenseiAnimations.end() ? "" : entry->animationName;
}

Vec3 QuestSensei::DirDromAngle(float degrees, bool isGlobal) const {
  const float angle = glm::radians(isGlobal ? degrees : degrees + Owner().Euler().y);
  return {std::sin(angle), 0, std::cos(angle)};
}

}  // namespace world
