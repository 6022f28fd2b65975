/*
 * Flies a bomb from where it was left to the creature and hands it over as a carried item. Height
 * and level movement are driven apart: tweens move y, while Update() moves x and z along a
 * straight line. At the catch, Collect() hides the bomb and passes a fresh item to the creature,
 * and the bomb is destroyed once that item is in the bag.
 */
#include "world/gifts/island_bomb.h"

#include "core/camera/camera_controller.h"
#include "engine/particles/particle_emitter.h"
#include "engine/tween/tween.h"
#include "world/character/character.h"

namespace world {
namespace {

constexpr float TIME_TO_REACH_TARGET = 1.25f;
constexpr float DISTANCE_HEIGHT_MULTIPLIER = 0.6f;
/// It aims this far past the creature, and is caught at this share of the way.
constexpr float OVERSHOOT = 2;
constexpr float CATCH_SHARE = 0.85f;
constexpr float CATCH_HEIGHT = 1;

}  // namespace

void IslandBomb::Describe(Fields<IslandBomb>& fields) {
  fields.Base<Gem>();
  fields.Required("carriedBomb", &IslandBomb::m_carriedBomb);
  fields.Required("spiralParticles", &IslandBomb::m_spiralParticles);
  fields.Required("appearParticles", &IslandBomb::m_appearParticles);
}

void IslandBomb::InitializeBomb(Callback onCollect, Vec3 initScatterPos) {
  m_appearParticles->Play();
  PlaySpiralParticles();
  // Has to be set before BeginDelivery(), which measures the flight's length from it.
  m_from = initScatterPos;
  BeginDelivery();
  OnBombCollected.Add(std::move(onCollect));
  core::CameraController::Instance()->FocusOnTarget(Owner(), false, ENDLESS, core::ZoomFactors::Medium, true);
}

void IslandBomb::PlaySpiralParticles() { m_spiralParticles->Play(); }

void IslandBomb::BeginDelivery() {
  const Vec3 creature = Character::Instance()->Position();
  // With the bomb at (10, 0, 0) and the creature at the origin, the target is (-2, 0, 0). It is
  // fixed here and does not follow a creature that walks on.
  m_to = creature - Normalized(Owner().Position() - creature) * OVERSHOOT;
  MoveUpwards(glm::distance(m_to, m_from));
  m_isMoving = true;
}

void IslandBomb::MoveUpwards(float distance) {
  // A flight of 12 units from the ground peaks at 0.6 * 12 = 7.2.
  Tween::Sequence({
      Tween::MoveY(this, m_from.y + DISTANCE_HEIGHT_MULTIPLIER * distance, TIME_TO_REACH_TARGET / 2)
          .Ease(Ease::OutSine),
      Tween::MoveY(this, CATCH_HEIGHT, m_scatterTime / 2).Ease(Ease::InSine),
  });
}

void IslandBomb::Update() {
  if (!m_isMoving) return;
  m_flightTime += Time::Delta();
  const float share = Clamp01(m_flightTime / TIME_TO_REACH_TARGET);
  const Vec3 level = Lerp(m_from, m_to, share);
  // Keeps the current y, which belongs to the tweens.
  Owner().SetPosition({level.x, Owner().Position().y, level.z});
  // The catch comes after 0.85 * 1.25 = 1.06 seconds. On the way from x = 10 to x = -2 that is x =
  // -0.2, about where the creature stood.
  if (share < CATCH_SHARE) return;
  m_isMoving = false;
  Collect();
}

void IslandBomb::Collect() {
  // Lets a second call pass without another item being made.
  if (std::exchange(m_isCollected, true)) return;
  ReportThatIsBeingCollected();
  PortableItem& item = *m_carriedBomb.InstantiateAt(Vec3(0));
  item.Owner().SetLocalScale(0);
  Owner().SetLocalScale(0);
  // The catch outlasts this pickup, so it takes the listeners along.
  const Callback finishCollecting = [listeners = OnBombCollected] { listeners.Raise(); };
  Character::CatchItemToBag(finishCollecting, item,
                            [&](Ref<Object> parent, bool visible) { AppearInBag(item, parent, visible); });
}

void IslandBomb::AppearInBag(PortableItem& item, Ref<Object> parent, bool visible) {
  Character::AnimateItemAddToBackpack();
  item.SettleOrVanish(parent, visible);
  Owner().Destroy();
}

}  // namespace world
