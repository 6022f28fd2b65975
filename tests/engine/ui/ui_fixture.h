/*
 * Gives the UI tests a fresh screen, short ways to build and find objects, and matchers for points
 * and rectangles. Scene sizes are in canvas units, while Pixels, NameAt and MIDDLE work in screen
 * pixels with y pointing up.
 */
#pragma once

#include "engine/input/install.h"
#include "engine/input/pointer_system.h"
#include "engine/render/install.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/install.h"
#include "support/engine_test.h"
#include "support/finger.h"

namespace engine {

MATCHER_P2(IsAt, x, y, fmt::format("is at ({}, {})", x, y)) {
  *result_listener << fmt::format("{}", Vec2(arg));
  // A Vec3 loses its z here, so depth is not compared.
  return glm::distance(Vec2(arg), Vec2(x, y)) < 0.1f;
}

MATCHER_P4(Covers, left, bottom, right, top, fmt::format("covers {} {} {} {}", left, bottom, right, top)) {
  *result_listener << fmt::format("{} to {}", arg.min, arg.max);
  return glm::distance(Vec4(arg.min, arg.max), Vec4(left, bottom, right, top)) < 0.1f;
}

/// The UI on a screen where a canvas unit is half a pixel.
struct UiTest : testing::Test {
  UiTest() {
    InstallRender();
    InstallInput();
    InstallUi();
    Screen::SetSize(1024, 768);
  }

  /// Builds an overlay canvas with these children.
  static Object& SpawnCanvas(std::string_view children) {
    // Doubled braces are literal ones for fmt. The children are comma separated YAML maps, and an
    // empty text gives an empty list.
    return test::Spawn(fmt::format("{{name: Canvas, Canvas: {{}}, children: [{}]}}", children));
  }
  template <class T = UiRect>
  static T& Find(std::string_view path) {
    // The object and its component must exist; nothing is checked before the dereference.
    return *Object::Find(path)->GetComponent<T>();
  }
  static Rect Pixels(std::string_view path) { return Find(path).ScreenRect().value(); }
  static std::string NameAt(Vec2 pixel) {
    const PointerHit hit = PointerSystem::HitAt(pixel);
    // Nothing hit and a hit on a nameless object both give an empty name.
    return hit ? hit.object->name : "";
  }

  static constexpr Vec2 MIDDLE{512, 384};
};

}  // namespace engine
