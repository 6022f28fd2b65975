/*
 * Plays the splash by a fixed timetable and then loads the first scene; the bar measures no real
 * loading. Splash runs the whole course as one routine, while the caption's dots run beside it in
 * another. ShowPanel must take its measurements before the first ProgressTo, which places the
 * runner by them. The HUAWEI channel shows its own panel and skips ShowPanel, caption included.
 */
#include "core/scene_flow/launch_scene_script.h"

#include "appshell/bridge/ov_application.h"
#include "appshell/bridge/ov_native.h"
#include "appshell/sound/ov_sound_2d.h"
#include "baselib/settings/setting_reader.h"
#include "core/foundation/yielder.h"
#include "engine/audio/sound_listener.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_rect.h"

namespace core {

namespace {

struct BarStep {
  float target;
  float pause;
};

// Each pause runs from the start of its slide, not from the end. Together they take about 2.55 s,
// which leaves some 0.45 s of the 3 s splash for the last slide of 0.3 s.
constexpr BarStep BAR_STEPS[] = {{0.01f, 0.1f}, {0.1f, 0.2f}, {0.2f, 0.75f}, {0.75f, 1}, {0.9f, 0.5f}};
constexpr float BAR_SLIDE_TIME = 0.3f;

constexpr const char* CAPTION = "加载中";
constexpr int MOST_DOTS = 3;
constexpr float DOT_TIME = 0.5f;

template <class T>
void Strip(const Component& receiver) {
  // Removes only the component and leaves its object; a receiver without one is passed over.
  if (const Ref<T> component = receiver.GetComponent<T>()) component->Destroy();
}

}  // namespace

void LaunchSceneScript::Describe(Fields<LaunchSceneScript>& fields) {
  fields.Required("panel", &LaunchSceneScript::m_panel);
  fields.Required("panelHuawei", &LaunchSceneScript::m_panelHuawei);
  fields.Required("progressBar", &LaunchSceneScript::m_progressBar);
  fields.Optional("loading", &LaunchSceneScript::m_loading);
  fields.Required("loadingText", &LaunchSceneScript::m_loadingText);
  fields.Required("healthText", &LaunchSceneScript::m_healthText);
  fields.Required("publishingText", &LaunchSceneScript::m_publishingText);
}

Routine LaunchSceneScript::Splash() {
  if (appshell::OVNative::Instance().GetChannelName() == "HUAWEI") {
    m_panel->SetActive(false);
    m_panelHuawei->SetActive(true);
  } else {
    ShowPanel();
  }
  co_await NextFrame();

  const double startTime = Time::Now();
  for (const BarStep step : BAR_STEPS) {
    ProgressTo(step.target);
    co_await Yielder::Wait(step.pause);
  }
  ProgressTo(1);
  // Slow frames eat into this rest: after 2.6 s it waits 0.4 s, and after more than 3 s it loads
  // at once.
  const auto timeLeft = static_cast<float>(startTime + SPLASH_WAIT_TIME - Time::Now());
  if (timeLeft > 0) co_await Yielder::Wait(timeLeft);
  LoadFirstScene();
}

void LaunchSceneScript::ShowPanel() {
  const std::shared_ptr<baselib::SettingAsset> settings = baselib::SettingReader::ScriptableObject();
  // Without settings, the health notice and the publishing text are both hidden.
  m_healthText->Owner().SetActive(settings && settings->showHealthNotice);
  m_panel->SetActive(true);
  if (settings && settings->showOrvaneGameCode) {
    m_publishingText->text = settings->GetCopyRightString();
  } else {
    m_publishingText->Owner().SetActive(false);
  }
  if (m_loading) m_sourcePos = m_loading->AnchoredPosition();
  m_progressBarWidth = m_progressBar->GetRect().Width();
  StartRoutine(AnimateCaption());
}

Routine LaunchSceneScript::AnimateCaption() {
  for (int updateCount = 0; IsActiveAndEnabled(); ++updateCount) {
    // The remainder by 4 gives no dot, then one, two and three, and starts over every 2 s.
    m_loadingText->text = CAPTION + std::string(updateCount % (MOST_DOTS + 1), '.');
    co_await Yielder::Wait(DOT_TIME);
  }
}

Tween LaunchSceneScript::ProgressTo(float progress) {
  return Tween::Value(this, m_progressBar->Value(), progress, BAR_SLIDE_TIME, [this](float value) {
    m_progressBar->SetValue(value);
    // Placed from the starting position each time, so that steps do not add up: at 0.5 on a bar
    // 600 wide, the runner stands 300 to the right of its start.
    if (m_loading) m_loading->SetAnchoredPosition(m_sourcePos + Vec2(value * m_progressBarWidth, 0));
  });
}

void LaunchSceneScript::LoadFirstScene() {
  // The live receiver, since this scene's own is a duplicate when the container has started the game.
  if (const Ref<appshell::OVApplication> receiver = appshell::OVApplication::AppInstance()) {
    Strip<appshell::OVSound2D>(*receiver);
    Strip<SoundSource>(*receiver);
    Strip<SoundListener>(*receiver);
  }
  Scenes::Load(FIRST_SCENE_NAME);
}

}  // namespace core
