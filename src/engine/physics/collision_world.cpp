/*
 * Keeps a proxy for each enabled collider and runs the physics step: free bodies move and are
 * pushed out of obstacles, then touching pairs go to the tracker, which tells the handlers.
 * Changes only queue a proxy as stale; Refresh works through the queue, so it has to run after a
 * move and before shapes or the tree are read. Colliders, the tree and the lists hold plain proxy
 * pointers, which stay valid because a std::map does not move its entries.
 */
#include "engine/physics/collision_world.h"

#include "engine/physics/layer_collisions.h"
#include "engine/scene/roster.h"

namespace engine {
namespace {

/// A body that has been pushed out of an obstacle still rests against it.
constexpr float RESTING_GAP = 0.01f;
/// A fast body moves in strides no longer than this, so that it cannot jump through a floor.
constexpr float MAX_STRIDE = 0.25f;
// This caps the work: a body that covers 6 units in one step takes 16 strides of 0.375.
constexpr float MAX_STRIDES = 16;
/// The speed lost each second while sliding along something.
constexpr float FRICTION = 6;

}  // namespace

CollisionWorld& CollisionWorld::Get() {
  // Never destroyed, as colliders may be disabled while the program ends.
  static auto* world = new CollisionWorld;
  return *world;
}

ColliderProxy& CollisionWorld::Add(Collider& collider) {
  // Serials start at 1 and are not reused, so a collider that is enabled again counts as a new
  // one.
  ColliderProxy& proxy = m_proxies[++m_lastSerial];
  proxy.collider = &collider;
  proxy.serial = m_lastSerial;
  MarkStale(proxy);
  return proxy;
}

void CollisionWorld::Remove(ColliderProxy& proxy) {
  // The tree, the stale list and m_withBodies all point at the proxy, so they let go of it before
  // its entry is erased.
  if (proxy.leaf) m_tree.Remove(proxy.leaf);
  if (proxy.isStale) std::erase(m_stale, &proxy);
  // Copied out, as the erased entry would take its own key with it.
  const std::uint64_t serial = proxy.serial;
  m_withBodies.erase(serial);
  m_proxies.erase(serial);
}

void CollisionWorld::MarkStale(ColliderProxy& proxy) {
  // The flag keeps a proxy from being queued twice, however often it changes between refreshes.
  if (!std::exchange(proxy.isStale, true)) m_stale.push_back(&proxy);
}

void CollisionWorld::Refresh() {
  while (!m_stale.empty()) {
    ColliderProxy& proxy = *m_stale.back();
    m_stale.pop_back();
    proxy.isStale = false;

    proxy.body = proxy.collider->AttachedBody();
    if (proxy.body) {
      m_withBodies.emplace(proxy.serial, &proxy);
    } else {
      m_withBodies.erase(proxy.serial);
    }

    proxy.shape = CollisionShape(proxy.collider->WorldGeometry());
    if (proxy.shape.IsEmpty()) {
      // An empty shape leaves the tree, so no search finds it, but its proxy stays and can be
      // inserted again once it has extent.
      if (proxy.leaf) m_tree.Remove(std::exchange(proxy.leaf, nullptr));
    } else if (proxy.leaf) {
      m_tree.Move(proxy.leaf, proxy.shape.WorldBounds());
    } else {
      proxy.leaf = m_tree.Insert(proxy.shape.WorldBounds(), &proxy);
    }
  }
  m_tree.Balance();
}

ContactKind CollisionWorld::KindOf(const ColliderProxy& a, const ColliderProxy& b) {
  return ContactKindOf(a.collider->IsTrigger() || b.collider->IsTrigger(), a.body.Get(), b.body.Get());
}

bool CollisionWorld::LayersMeet(const ColliderProxy& a, const ColliderProxy& b) {
  return LayerCollisions::Meet(a.collider->Owner().GetLayer(), b.collider->Owner().GetLayer());
}

void CollisionWorld::Step() {
  MoveBodies(Time::Delta());
  m_tracker.Update(FindContacts(), [this](const Tracker::Contact& contact) {
    // Handlers run between these calls and may move, disable or destroy colliders, so the state is
    // refreshed and both sides are looked up again by serial.
    Refresh();
    const auto first = m_proxies.find(contact.first.serial);
    const auto second = m_proxies.find(contact.second.serial);
    if (first == m_proxies.end() || second == m_proxies.end()) return ContactKind::None;
    return KindOf(first->second, second->second);
  });
}

void CollisionWorld::MoveBodies(float seconds) {
  Refresh();
  for (Body* body : Roster<Body>::Members()) {
    if (body->isKinematic) continue;
    std::vector<const ColliderProxy*> parts;
    for (const auto& [serial, proxy] : m_withBodies) {
      if (proxy->body == body && !proxy->collider->IsTrigger()) parts.push_back(proxy);
    }
    MoveBody(*body, parts, seconds);
  }
}

void CollisionWorld::MoveBody(Body& body, const std::vector<const ColliderProxy*>& parts, float seconds) {
  if (body.usesGravity) body.velocity += Body::GRAVITY * seconds;
  // Speed 60 over 0.02 seconds covers 1.2 units, which makes 5 strides of 0.24. Even a body at
  // rest gets one, so that it is still pushed out of whatever overlaps it.
  const float strides = std::clamp(std::ceil(glm::length(body.velocity) * seconds / MAX_STRIDE), 1.0f, MAX_STRIDES);
  for (int stride = 0; stride < static_cast<int>(strides); ++stride) {
    if (body.velocity != Vec3(0)) body.Owner().Move(body.velocity * seconds / strides);
    for (const ColliderProxy* part : parts) PushOutOfObstacles(body, *part, seconds / strides);
  }
}

void CollisionWorld::PushOutOfObstacles(Body& body, const ColliderProxy& part, float seconds) {
  Refresh();
  // Near returns a separate list, so the moves below do not disturb a tree that is being walked.
  for (const ColliderProxy* obstacle : Near(part.shape.WorldBounds())) {
    if (KindOf(part, *obstacle) != ContactKind::Collision || !LayersMeet(part, *obstacle)) continue;
    const Vec3 way = part.shape.WayOutOf(obstacle->shape);
    if (way == Vec3(0)) continue;
    body.Owner().Move(way);
    // Only the part of the velocity that runs into the obstacle is removed: (3, -2, 0) against a
    // push straight up becomes (3, 0, 0).
    if (glm::dot(body.velocity, way) < 0) body.velocity -= Project(body.velocity, Normalized(way));
    // Friction slows the sliding part alone and leaves the part along the push: a slide of 3 drops
    // to 2.88 after 0.02 seconds.
    body.velocity = MoveTowards(body.velocity, Project(body.velocity, Normalized(way)), FRICTION * seconds);
    // The next obstacle must be measured from the new position, or the same overlap could be
    // undone twice.
    Refresh();
  }
}

std::vector<CollisionWorld::Tracker::Contact> CollisionWorld::FindContacts() {
  Refresh();
  std::vector<Tracker::Contact> contacts;
  for (const auto& entry : m_withBodies) {
    const ColliderProxy& mover = *entry.second;
    if (!mover.leaf) continue;
    m_tree.Visit(mover.shape.WorldBounds(), [&](void* item) {
      const ColliderProxy& other = *static_cast<const ColliderProxy*>(item);
      // When both have bodies, the pair turns up from either side and only the lower serial
      // reports it: 3 reports 7, but 7 skips 3.
      if (other.body && other.serial < mover.serial) return;
      // A collider also finds itself and others of its own body here; the shared body makes their
      // kind None.
      const ContactKind kind = KindOf(mover, other);
      if (kind == ContactKind::None || !LayersMeet(mover, other)) return;
      // The small gap keeps a collision from ending once the push has parted the two; triggers get
      // no such allowance.
      if (!mover.shape.Touches(other.shape, kind == ContactKind::Collision ? RESTING_GAP : 0)) return;
      contacts.push_back({{mover.serial, mover.collider}, {other.serial, other.collider}, kind});
    });
  }
  return contacts;
}

}  // namespace engine
