/*
 * Steers an arrow around the creature towards the next quest target. Update runs a state machine:
 * Search picks the giver and passes its target to SetTarget, which hangs a CameraViewEvents
 * watcher on the target's renderer. The watcher's events switch between appearing and
 * disappearing, for which Appear and Dissapear run the shared m_currentLerpTime up and down. Point
 * places and turns the arrow, and KeepOnScreen corrects the place.
 */
#include "world/quests/quest_pointer.h"

#include <cmath>
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "presentation/helpers/camera_view_events.h"
#include "world/character/character.h"
#include "world/quests/quest.h"
#include "world/quests/quest_king.h"
#include "world/quests/quest_sensei.h"

namespace world {
namespace {

using presentation::CameraViewEvents;
using enum QuestPointerState;

constexpr float POINTER_MOVE_VEL = 15;
constexpr float APPEAR_TIME = 0.5f;
/// Makes up for the ground's foreshortening.
constexpr float DEPTH_STRETCH = 1.5f;
/// The least room left between its picture and the screen's side, in screen heights.
constexpr float SCREEN_MARGIN = 0.02f;

}  // namespace

void QuestPointer::Describe(Fields<QuestPointer>& fields) {
  fields.Optional("appearLerpCurve", &QuestPointer::m_appearLerpCurve);
  fields.Required("usableScreenAreaPercentage", &QuestPointer::m_usableScreenAreaPercentage);
  fields.Optional("islandQuestSensei", &QuestPointer::m_islandQuestSensei);
  fields.Optional("islandQuestKing", &QuestPointer::m_islandQuestKing);
}

void QuestPointer::Started() {
  Owner().SetLocalScale(0);
  UpdateOffset();
}

void QuestPointer::Update() {
  if (Vec2(Screen::Size()) != m_currentScreenSize) UpdateOffset();
  // A new target is looked for only in Idle and Pointing, so one that changes during a fade is
  // noticed after it.
  switch (m_currentState) {
    case Disappearing:
      return Dissapear(false);
    case Appearing:
      Appear();
      return Point();
    case Pointing:
      if (Search()) Point();
      return;
    case Idle:
      Search();
      return;
  }
}

Ref<QuestGiver> QuestPointer::BusyGiver() const {
  // The sensei comes first; the king is followed only once the sensei is completed or absent.
  if (m_islandQuestSensei && !m_islandQuestSensei->IsCompleted()) return *m_islandQuestSensei;
  if (m_islandQuestKing && !m_islandQuestKing->IsCompleted()) return *m_islandQuestKing;
  return nullptr;
}

bool QuestPointer::Search() {
  const Ref<QuestGiver> giver = BusyGiver();
  if (!giver) {
    // Repeated on each update until the arrow has shrunk, since the state stays as it was. An idle
    // arrow has no time left and goes at once.
    Dissapear(true);
    return false;
  }
  if (const Ref<Object> target = giver->ClosestTargetLocation(); target != m_target) SetTarget(target);
  return true;
}

void QuestPointer::SetTarget(Ref<Object> target) {
  // The old target's watcher must go, or its events would still change the state.
  if (const auto old = std::exchange(m_watcher, nullptr)) old->Destroy();
  m_target = target;
  const Ref<Renderer> renderer = target ? target->GetComponentInChildren<Renderer>() : nullptr;
  if (!renderer) return;
  m_watcher = renderer->Owner().AddComponent<CameraViewEvents>();
  m_watcher->BecameVisible.Add(this, [this](CameraViewEvents&) { OnVisibleTarget(); });
  m_watcher->BecameInvisible.Add(this, [this](CameraViewEvents&) { OnInvisibleTarget(); });
  m_currentState = Appearing;
}

void QuestPointer::Point() {
  if (!m_target) return;
  const Vec3 way = Normalized(m_target->Position() - Character::Instance()->Position());
  const Vec3 place{way.x * m_maxOffsetFromCharX, 0, way.z * m_maxOffsetFromCharZ * DEPTH_STRETCH};
  // Local to the creature, whose child Appear made it. At 15 units a second, a frame of 0.02 s
  // allows a step of 0.3.
  Owner().SetLocalPosition(MoveTowards(Owner().LocalPosition(), place, POINTER_MOVE_VEL * Time::Delta()));
  KeepOnScreen();

  const Vec3 back = Owner().Position() - m_target->Position();
  // The picture points left, so the angle is that of the way back from the target. At equal depth,
  // a target on the left gives a positive back.x and 0 degrees, one on the right 180.
  Owner().SetEuler({0, 0, glm::degrees(std::atan2(back.z, back.x))});
}

void QuestPointer::KeepOnScreen() {
  const Ref<Camera> camera = Camera::Main();
  const Ref<Renderer> arrow = GetComponentInChildren<Renderer>();
  if (!camera || !arrow) return;
  const std::optional<Rect> area = camera->BoundsOnScreen(arrow->WorldBounds());
  if (!area) return;
  const Vec2 size = Screen::Size();
  // It goes with the creature when that leaves the view, as on the ship.
  const Vec3 creature = camera->WorldToScreen(Character::Instance()->Position());
  if (creature.z <= 0 || !Rect{Vec2(0), size}.Contains(Vec2(creature))) return;
  const Vec2 low = Vec2(SCREEN_MARGIN * size.y), high = size - low;
  // On a 1920 by 1080 screen the margin is 21.6 pixels, so a picture whose left edge is at -10 is
  // shifted by 31.6. An axis already inside adds 0.
  const Vec2 shift = glm::max(low - area->min, Vec2(0)) + glm::min(high - area->max, Vec2(0));
  if (shift == Vec2(0)) return;
  const Vec3 at = Owner().Position();
  const Ray ray = camera->ScreenToRay(Vec2(camera->WorldToScreen(at)) + shift);
  if (std::abs(ray.direction.y) < 1e-4f) return;
  // Follows the ray to the arrow's own height: from 10 above it, with a direction.y of -0.5, that
  // is 20 along the ray. The check above keeps a nearly level ray out of this division.
  const float distance = (at.y - ray.origin.y) / ray.direction.y;
  if (distance > 0) Owner().SetPosition(ray.PointAt(distance));
}

void QuestPointer::Appear() {
  if (Owner().Parent() != Character::Transform()) Owner().SetParent(Character::Transform());
  // Goes on from what an interrupted fade left: at 0.2 the curve is read at 0.4, not from its
  // start.
  m_currentLerpTime += Time::Delta();
  if (m_currentLerpTime >= APPEAR_TIME) {
    m_currentState = Pointing;
  } else {
    Owner().SetLocalScale(m_appearLerpCurve.Evaluate(m_currentLerpTime / APPEAR_TIME));
  }
}

void QuestPointer::Dissapear(bool destroy) {
  // Detached, so that it does not walk along with the creature while it shrinks.
  if (Owner().Parent() == Character::Transform()) Owner().SetParent(nullptr);
  m_currentLerpTime -= Time::Delta();
  if (m_currentLerpTime > 0) return Owner().SetLocalScale(m_appearLerpCurve.Evaluate(m_currentLerpTime / APPEAR_TIME));
  m_currentState = Idle;
  // The last step of the curve would leave a speck on the ground.
  Owner().SetLocalScale(0);
  Owner().SetPosition(Character::Instance()->Position());
  if (destroy) Owner().Destroy();
}

void QuestPointer::UpdateOffset() {
  m_currentScreenSize = Screen::Size();
  m_maxOffsetFromCharX = CalculateMaxOffset(m_currentScreenSize.x);
  m_maxOffsetFromCharZ = CalculateMaxOffset(m_currentScreenSize.y);
}

float QuestPointer::CalculateMaxOffset(float extent) const {
  const Vec3 creature = Character::Instance()->Position();
  // One coordinate is swapped for a share of the screen, so 80 percent of 1920 is pixel 1536;
  // pixel.z stays the creature's. The axis is chosen by comparing with m_currentScreenSize, which
  // UpdateOffset must therefore store first.
  Vec3 pixel = Camera::Main()->WorldToScreen(creature);
  (extent == m_currentScreenSize.y ? pixel.y : pixel.x) = m_usableScreenAreaPercentage * extent / 100;
  return glm::distance(creature, Camera::Main()->ScreenToWorld(pixel));
}

}  // namespace world
