#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collision_shape.h"
#include "engine/physics/contact_tracker.h"

namespace engine {

/// The collision world's view of an enabled collider.
struct ColliderProxy {
  Collider* collider = nullptr;
  /// Rises in the order of enabling.
  std::uint64_t serial = 0;
  Ref<Body> body;
  CollisionShape shape;
  /// Null while the shape is empty.
  BoxTree::Leaf* leaf = nullptr;
  bool isStale = false;
};

/// Holds the enabled 3D colliders, moves the free bodies and finds the contacts. Work is done only for colliders that
/// have changed or have a body.
class CollisionWorld {
 public:
  static CollisionWorld& Get();

  ColliderProxy& Add(Collider& collider);
  void Remove(ColliderProxy& proxy);
  /// Its shape and body are looked at again before they are next needed.
  void MarkStale(ColliderProxy& proxy);

  /// The colliders whose boxes touch some Bounds or a Sweep, in the order of enabling.
  template <class Region>
  std::vector<const ColliderProxy*> Near(const Region& region) {
    Refresh();
    std::vector<const ColliderProxy*> found;
    m_tree.Visit(region, [&](void* proxy) { found.push_back(static_cast<const ColliderProxy*>(proxy)); });
    std::ranges::sort(found, {}, &ColliderProxy::serial);
    return found;
  }

  void Step();

 private:
  using Tracker = ContactTracker<Collider>;

  static ContactKind KindOf(const ColliderProxy& a, const ColliderProxy& b);
  static bool LayersMeet(const ColliderProxy& a, const ColliderProxy& b);

  void Refresh();
  void MoveBodies(float seconds);
  void MoveBody(Body& body, const std::vector<const ColliderProxy*>& parts, float seconds);
  void PushOutOfObstacles(Body& body, const ColliderProxy& part, float seconds);
  std::vector<Tracker::Contact> FindContacts();

  /// By serial.
  std::map<std::uint64_t, ColliderProxy> m_proxies;
  std::map<std::uint64_t, const ColliderProxy*> m_withBodies;
  std::vector<ColliderProxy*> m_stale;
  std::uint64_t m_lastSerial = 0;
  BoxTree m_tree;
  Tracker m_tracker;
};

}  // namespace engine
