#pragma once

#include "core/common.h"
#include "engine/tween/tween.h"

namespace engine {
class Label;
class Slider;
class UiRect;
}  // namespace engine

namespace core {

/// The splash: steps a bar to its end while the app shell starts, and then opens the title screen.
class LaunchSceneScript final : public Component {
 public:
  static constexpr const char* FIRST_SCENE_NAME = "Intro";
  static constexpr float SPLASH_WAIT_TIME = 3;
  static void Describe(Fields<LaunchSceneScript>& fields);

  /// Slides the bar there, with the runner at its tip. A routine may await the result.
  Tween ProgressTo(float progress);

 private:
  void Started() override { StartRoutine(Splash()); }

  Routine Splash();
  void ShowPanel();
  Routine AnimateCaption();
  static void LoadFirstScene();

  Ref<Object> m_panel;
  Ref<Object> m_panelHuawei;
  Ref<Slider> m_progressBar;
  /// The runner.
  Ref<UiRect> m_loading;
  Ref<Label> m_loadingText;
  Ref<Label> m_healthText;
  Ref<Label> m_publishingText;

  Vec2 m_sourcePos{0};
  float m_progressBarWidth = 0;
};

}  // namespace core
