#pragma once

#include <cstdint>
#include <vector>

#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include "engine/physics/body_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/contact_tracker.h"

namespace engine {

/// Mirrors the enabled 2D bodies and solid colliders into Box2D for each step, and finds the contacts. The objects and
/// components hold the truth. Scenes have few of either, so all are looked at every step.
class World2D final : private b2ContactListener {
 public:
  /// An enabled collider.
  struct Part {
    Collider2D* collider;
    /// Rises in the order of enabling.
    std::uint64_t serial;
    /// Null for a trigger.
    b2Fixture* fixture = nullptr;
    /// What the fixture was made from, in its body's space.
    Geometry2D geometry;
  };

  static World2D& Get();

  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);
  void Add(Body2D& body);
  void Remove(Body2D& body);
  /// In the order of enabling.
  const std::vector<Part>& Parts() const { return m_parts; }

  void Step();

 private:
  using Tracker = ContactTracker<Collider2D>;

  World2D();

  void PreSolve(b2Contact* contact, const b2Manifold*) override;

  const Part* Find(std::uint64_t serial) const;
  const Part& PartOf(b2Fixture& fixture) const;
  b2Body& HostOf(const Collider2D& collider) const;
  void ApplyEffectors(float seconds);
  void MirrorPart(Part& part);
  static void MirrorPlacement(const Body2D& body, b2Body& mirror);
  static void MirrorMotion(const Body2D& body, b2Body& mirror, float seconds);
  static void ReadBack(Body2D& body, const b2Body& mirror);
  void FindTriggers(std::vector<Tracker::Contact>& contacts) const;
  void FindCollisions(std::vector<Tracker::Contact>& contacts);

  b2World m_world;
  /// Holds the colliders that have no body.
  b2Body* m_ground;
  std::vector<std::pair<Body2D*, b2Body*>> m_bodies;
  std::vector<Part> m_parts;
  std::uint64_t m_lastSerial = 0;
  Tracker m_tracker;
};

}  // namespace engine
