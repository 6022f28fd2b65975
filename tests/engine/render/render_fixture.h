#pragma once

#include "engine/render/install.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "support/engine_test.h"

namespace engine {

inline constexpr Color RED{1, 0, 0}, GREEN{0, 1, 0}, BLUE{0, 0, 1};

MATCHER_P(IsColor, expected, fmt::format("is {}", Vec4(expected.r, expected.g, expected.b, expected.a))) {
  const Vec4 actual(arg.r, arg.g, arg.b, arg.a);
  *result_listener << fmt::format("which is {}", actual);
  return glm::distance(actual, Vec4(expected.r, expected.g, expected.b, expected.a)) < 0.03f;
}

/// A screen of 200 by 100 pixels with the render module installed.
class RenderFixture : public ::testing::Test {
 protected:
  RenderFixture() {
    InstallRender();
    Screen::SetSize(200, 100);
  }

  /// Opens a scene seen head-on, ten pixels to the unit, with the origin at pixel (100, 50).
  static void LoadFlatScene(const std::string& objects) {
    test::LoadSceneText("- {name: Camera, position: [0, 0, -10], Camera: {isOrthographic: true}}\n" + objects);
  }

  template <class T>
  static T& Get(std::string_view name) {
    return *Object::Find(name)->GetComponent<T>();
  }
};

}  // namespace engine
