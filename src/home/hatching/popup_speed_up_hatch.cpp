/*
 * Shows an egg's remaining wait beside what a video would leave of it, and shortens the wait once
 * a video has paid. Both the quit button and a paid video lead to Close, which plays the hiding
 * tweens and then calls the owner back once. The popup does not destroy itself; that is left to
 * the callback.
 */
#include "home/hatching/popup_speed_up_hatch.h"

#include "core/saves/home/resident_data.h"
#include "core/sound/sound_interface.h"
#include "engine/base/wall_clock.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "home/hatching/popup_speed_up_hatch_parts.h"
#include "presentation/buttons/animatable_button.h"
#include "presentation/tweens/tween_animator.h"

namespace home {

using core::SoundInterface;
using core::UISounds;

namespace {

constexpr float AD_REMOVES_DURATION_SECS = 1200;
constexpr float CLOSE_TIME = 0.65f;
constexpr int SHOW_PRESET = 0;
constexpr int HIDE_PRESET = 1;

}  // namespace

void PopupSpeedUpHatch::Describe(Fields<PopupSpeedUpHatch>& fields) {
  fields.Required("popupQuitButton", &PopupSpeedUpHatch::m_popupQuitButton);
  fields.Required("popupTweenAnimator", &PopupSpeedUpHatch::m_popupTweenAnimator);
  fields.Required("before", &PopupSpeedUpHatch::m_before);
  fields.Required("after", &PopupSpeedUpHatch::m_after);
}

void PopupSpeedUpHatch::Initialize(std::shared_ptr<core::ResidentData> data, HomeType homeType,
                                   Callback onPopupClosed) {
  m_data = std::move(data);
  m_onCloseComplete = std::move(onPopupClosed);
  GetComponent<Canvas>()->camera = Camera::Main();
  for (const auto& egg : GetComponentsInChildren<PopupSpeedUpHatchEgg>()) egg->Initialize(m_data->skin);
  GetComponentInChildren<PopupSpeedUpHatchWatchAdBtn>()->OnFinished.Add(this, &PopupSpeedUpHatch::VideoFinished);
  m_popupQuitButton->AddTriggerAction(this, &PopupSpeedUpHatch::Close);

  const double total = m_data->GetHatchDuration();
  // With a total of 3600 seconds and a start 600 seconds ago, 3000 remain, and the second display
  // gets 1800.
  const double remaining = total - WallClock::Now().SecondsSince(m_data->GetTimeStamp());
  m_before->Initialize(remaining, total);
  // With less than 1200 seconds left this value is negative.
  m_after->Initialize(remaining - AD_REMOVES_DURATION_SECS, total);

  m_popupTweenAnimator->Owner().SetLocalScale(0);
  m_popupTweenAnimator->PerformTween(SHOW_PRESET);
  SoundInterface::PlaySoundOneShot(UISounds::PopupShow);
  m_homeType = homeType;
}

void PopupSpeedUpHatch::VideoFinished(bool isPaid) {
  // An unpaid video leaves the popup open and still listening, so the player can try again.
  if (!isPaid) return;
  // Unsubscribing first means one popup shortens the wait once at most.
  GetComponentInChildren<PopupSpeedUpHatchWatchAdBtn>()->OnFinished.RemoveAll(this);
  // The record has to change before the popup closes, because the robot restarts its countdown
  // from it in the close callback.
  m_data->ReduceWaitTimeBy(AD_REMOVES_DURATION_SECS);
  SoundInterface::PlaySoundOneShot(UISounds::ClickUnlockedBaby);
  Close();
}

void PopupSpeedUpHatch::Close() {
  // A second press, or a press after a paid video, finds the flag set and does not restart the
  // hiding.
  if (std::exchange(m_isClosing, true)) return;
  // A video begun now would end after the popup, and pay nobody.
  GetComponentInChildren<PopupSpeedUpHatchWatchAdBtn>()->SetEnabled(false);
  SoundInterface::PlaySoundOneShot(UISounds::PopupHide);
  m_popupTweenAnimator->Preset(HIDE_PRESET).OnComplete.Add(this, &PopupSpeedUpHatch::OnCloseComplete);
  m_popupTweenAnimator->PerformTween(HIDE_PRESET);
  // Both this tween and the preset report to OnCloseComplete, and whichever ends first closes the
  // popup.
  Tween::Scale(m_popupTweenAnimator, 0, CLOSE_TIME).Ease(Ease::InBack).Then(this, &PopupSpeedUpHatch::OnCloseComplete);
}

void PopupSpeedUpHatch::OnCloseComplete() {
  // Taking the callback out of the member makes the second report do nothing, and keeps the
  // callback alive while it destroys this popup.
  if (const Callback onClosed = std::exchange(m_onCloseComplete, {})) onClosed();
}

}  // namespace home
