/*
 * Gives the physics tests a fixture that installs rendering and physics before each test, a
 * component that logs contacts, and a matcher for points. A diary turns trigger and collision
 * callbacks into lines of text, which Take hands over and clears.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/install.h"
#include "engine/render/install.h"
#include "support/engine_test.h"

namespace engine {

/// Writes down its object's contacts in one list for all: "Ball enters Zone".
template <class AnyCollider>
class ContactDiary final : public Component,
                           public BasicTriggerHandler<AnyCollider>,
                           public BasicCollisionHandler<AnyCollider> {
 public:
  // Static in a template, so each collider type has a list of its own, shared by all its diaries.
  static inline std::vector<std::string> lines;
  static std::vector<std::string> Take() { return std::exchange(lines, {}); }

  Callback onEnter;
  int stays = 0;

 private:
  void TriggerEntered(AnyCollider& other) override {
    Write("enters", other);
    // Runs after the line is written, so whatever the callback sets off is logged below it.
    if (onEnter) onEnter();
  }
  void TriggerStayed(AnyCollider&) override { ++stays; }
  void TriggerExited(AnyCollider& other) override { Write("exits", other); }
  void CollisionEntered(AnyCollider& other) override { Write("hits", other); }
  void CollisionExited(AnyCollider& other) override { Write("leaves", other); }

  void Write(std::string_view verb, AnyCollider& other) {
    lines.push_back(fmt::format("{} {} {}", Owner().name, verb, other.Owner().name));
  }
};

class PhysicsFixture : public testing::Test {
 protected:
  PhysicsFixture() {
    InstallRender();
    InstallPhysics();
  }
};

MATCHER_P(IsAt, point, fmt::format("is at {}", point)) { return glm::distance(arg, point) < 1e-3f; }

}  // namespace engine
