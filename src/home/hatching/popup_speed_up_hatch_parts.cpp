/*
 * Drives the popup's parts: the eggs put on a skin, each timer subtracts frame time and hands the
 * share left to its bar, and the button raises its event once the gate calls back.
 */
#include "home/hatching/popup_speed_up_hatch_parts.h"

#include "core/sound/sound_interface.h"
#include "engine/rig/rig_graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "home/hatching/incubation_time_text.h"

namespace home {

namespace {

constexpr const char* REWARD_KEY = "WatchAdToSpeedUpHatch";

}  // namespace

void PopupSpeedUpHatchEgg::Initialize(const std::string& skin) {
  GetComponentInChildren<RigGraphic>()->GetSkeleton().SetSkin(skin);
}

void PopupSpeedUpHatchProgressBar::Initialize(float fraction) {
  m_width = GetComponent<UiRect>()->Width();
  UpdateProgress(fraction);
}

void PopupSpeedUpHatchTimer::Initialize(double remaining, double total) {
  m_text = GetComponentInChildren<Label>();
  m_progressBar = GetComponentInChildren<PopupSpeedUpHatchProgressBar>();
  m_remaining = remaining;
  m_totalDuration = total;
  // At 300 of 1200 seconds the share is 0.25, which puts the bar a quarter of its width to the
  // left.
  m_progressBar->Initialize(ShareLeft());
}

void PopupSpeedUpHatchTimer::Update() {
  // Updates that come before Initialize are ignored.
  if (!m_text) return;
  m_remaining -= Time::Delta();
  m_progressBar->UpdateProgress(ShareLeft());
  m_text->text = IncubationTimeText(m_remaining);
}

void PopupSpeedUpHatchWatchAdBtn::Clicked(const Pointer&) {
  core::SoundInterface::PlaySoundOneShot(core::UISounds::ClickGeneric);
  m_gate.Request(REWARD_KEY, [this] { OnFinished.Raise(true); });
}

}  // namespace home
