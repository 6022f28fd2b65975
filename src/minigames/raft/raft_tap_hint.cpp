#include "minigames/raft/raft_tap_hint.h"

#include <utility>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "minigames/raft/raft_game_controller.h"
#include "minigames/raft/raft_player.h"
#include "minigames/raft/rigid_obstacle.h"
#include "presentation/hints/ui_hint.h"

namespace minigames {
namespace {

using presentation::UIHint;
using Effect = RigidObstacle::ObstacleClickEffect;

/// Before each appearance: long enough for a child who knows what to do to do it first.
constexpr float HINT_WAIT = 0.6f;
constexpr int TAPS_PER_HINT = 2;
/// What has come nearer than this to the raft is too late to point at.
constexpr float AHEAD_OF_RAFT = 2.5f;
/// Within this of the raft's height, what drifts on would knock it: that is shown first.
constexpr float ON_COURSE = 2.4f;
/// Only what the hand can reach well inside the screen, as a share of its width and height.
constexpr float SCREEN_MARGIN = 0.08f;

bool IsWellInView(const Camera& camera, Vec3 point) {
  const Vec3 viewport = camera.WorldToViewport(point);
  return viewport.x > SCREEN_MARGIN && viewport.x < 1 - SCREEN_MARGIN && viewport.y > SCREEN_MARGIN &&
         viewport.y < 1 - SCREEN_MARGIN;
}

}  // namespace

void RaftTapHint::Update() {
  if (m_isDone) return;
  const auto game = RaftGameController::GetInstance();
  if (!game || !game->Player()) return;
  if (HasAnyBeenTapped() || game->Player()->IsDead()) {
    m_isDone = true;
    return RemoveHint();
  }
  // Over a popup the hand would point at what cannot be tapped.
  if (m_hint) m_hint->Owner().SetActive(!game->IsPaused());
  if (game->IsPaused()) return;
  const Ref<RigidObstacle> target = ChooseTarget();
  if (target != m_target || !m_hint) PointAt(target);
}

bool RaftTapHint::HasAnyBeenTapped() const {
  // What was tapped goes on a rope or by an animation, which takes longer than a frame, so it is seen here.
  for (const Ref<Object>& root : Owner().GetScene()->Roots()) {
    if (const auto obstacle = root->GetComponent<RigidObstacle>(); obstacle && obstacle->IsClicked()) return true;
  }
  return false;
}

Ref<RigidObstacle> RaftTapHint::ChooseTarget() const {
  const Ref<Camera> camera = Camera::Main();
  const Vec3 raft = RaftGameController::GetInstance()->Player()->Owner().Position();
  const auto isWorthATap = [&](const RigidObstacle& obstacle) {
    const Vec3 place = obstacle.Owner().Position();
    if (!camera || !IsWellInView(*camera, place)) return false;
    if (obstacle.Effect() == Effect::AddDiamond) return !obstacle.IsMoving();
    return obstacle.Effect() == Effect::None && place.x > raft.x + AHEAD_OF_RAFT;
  };
  // The same one while it is still worth a tap, so that the hand does not jump about.
  if (m_target && isWorthATap(*m_target)) return m_target;
  // The nearest of what would knock the raft, or else the nearest of all.
  const auto distance = [&](const RigidObstacle& obstacle) {
    const Vec3 place = obstacle.Owner().Position();
    return std::pair(std::abs(place.y - raft.y) >= ON_COURSE, place.x);
  };
  Ref<RigidObstacle> nearest;
  for (const Ref<Object>& root : Owner().GetScene()->Roots()) {
    const Ref<RigidObstacle> obstacle = root->GetComponent<RigidObstacle>();
    if (!obstacle || !isWorthATap(*obstacle)) continue;
    if (!nearest || distance(*obstacle) < distance(*nearest)) nearest = obstacle;
  }
  return nearest;
}

void RaftTapHint::PointAt(Ref<RigidObstacle> target) {
  RemoveHint();
  m_target = target;
  if (!target) return;
  const auto hint = Template<UIHint>::Find(UIHint::TEMPLATE);
  if (!hint) return;
  m_hint = hint.Instantiate(Owner());
  m_hint->Initialize();
  m_hint->PlayTap(target->Owner(), HINT_WAIT, UIHint::ENDLESSLY, TAPS_PER_HINT);
}

void RaftTapHint::RemoveHint() {
  if (const Ref<UIHint> hint = std::exchange(m_hint, nullptr)) {
    hint->Owner().SetActive(true);
    hint->Destroy();
  }
}

}  // namespace minigames
