/*
 * Loads the toolkit scene for the tests and turns world positions and widget paths into the screen
 * pixels at which a finger can touch.
 */
#pragma once

#include "baselib/common.h"
#include "baselib/ui/install.h"
#include "engine/input/install.h"
#include "engine/physics/install.h"
#include "engine/render/camera.h"
#include "engine/render/install.h"
#include "engine/render/screen.h"
#include "engine/tween/install.h"
#include "engine/ui/install.h"
#include "engine/ui/ui_rect.h"
#include "support/engine_test.h"
#include "support/finger.h"

namespace baselib {

MATCHER_P2(IsAt, x, y, fmt::format("is at ({}, {})", x, y)) {
  *result_listener << fmt::format("{}", Vec2(arg));
  // Only x and y are compared, so a wrong z passes; tests that care compare the whole position.
  return glm::distance(Vec2(arg), Vec2(x, y)) < 0.02f;
}

/// The scene that holds one of each of the toolkit's components.
struct ToolkitTest : testing::Test {
  ToolkitTest() {
    InstallRender();
    InstallInput();
    InstallUi();
    InstallPhysics();
    InstallTween();
    InstallUiToolkit();
    Screen::SetSize(1280, 768);
    // The parts must be installed and the screen sized before this point, since loading creates
    // components that belong to those parts.
    test::LoadScene("UiToolkit");
    test::StepFrames(2);
  }

  template <class T>
  static T& Find(std::string_view path) {
    return *Object::Find(path)->GetComponent<T>();
  }
  static Vec2 PixelOf(float x, float y) { return Camera::Main()->WorldToScreen({x, y, 0}); }
  static Vec2 PixelOf(std::string_view path) { return Find<UiRect>(path).ScreenRect()->Center(); }
};

}  // namespace baselib
