/*
 * Runs a dialog from its opening sound to its destruction. ClosePopup plays the close preset, and
 * the caller's action hangs on the same completion event that destroys the popup. Changes of scene
 * go through RunBehindFade, which gives the step to the fader.
 */
#include "presentation/popups/popup.h"

#include "core/scene_flow/black_fader.h"
#include "core/scene_flow/scene_loader.h"
#include "core/sound/sound_interface.h"
#include "presentation/tweens/tween_animator.h"

namespace presentation {

using core::SceneLoader;
using core::SoundInterface;
using core::UISounds;

void Popup::Describe(Fields<Popup>& fields) {
  fields.Required("popupAnimator", &Popup::m_popupAnimator);
  fields.Optional("closeAnimationTweenIndex", &Popup::m_closeAnimationTweenIndex);
}

void Popup::Created() {
  // Added before any close action. Those actions still use the popup, so they rely on Destroy not
  // taking effect in the middle of the event.
  m_popupAnimator->Preset(m_closeAnimationTweenIndex).OnComplete.Add(this, [this] { Owner().Destroy(); });
  // Keeps the popup out of sight until a preset scales it up.
  Owner().SetLocalScale(0);
}

void Popup::Started() { SoundInterface::PlaySoundOneShot(UISounds::PopupShow); }

void Popup::ClosePopup(Callback onCompleteAction) {
  if (m_isClosing) return;
  SoundInterface::PlaySoundOneShot(UISounds::ClickGeneric);
  SoundInterface::PlaySoundOneShot(UISounds::PopupHide);
  m_isClosing = true;
  m_popupAnimator->Preset(m_closeAnimationTweenIndex).OnComplete.Add(this, std::move(onCompleteAction));
  m_popupAnimator->PerformTween(m_closeAnimationTweenIndex);
}

void Popup::CloseAndLeave(const Event<>& chosen) {
  // The event is held by reference, so it must live until the close preset ends, as a member of
  // the popup does.
  ClosePopup([this, &chosen] {
    CloseLoadedScene();
    chosen.Raise();
  });
}

void Popup::CloseAndRestart(const Event<>& chosen) {
  ClosePopup([this, &chosen] {
    RestartLoadedScene();
    chosen.Raise();
  });
}

void Popup::CloseAndRaise(const Event<>& chosen) {
  // Copies the event, so handlers added while the popup closes are not called.
  ClosePopup([handlers = chosen] { handlers.Raise(); });
}

void Popup::CloseLoadedScene() {
  RunBehindFade([] { SceneLoader::TryCloseLoadedScene({}, true); });
}

void Popup::RestartLoadedScene() {
  RunBehindFade([] { SceneLoader::ReloadCurrentScene(true); });
}

void Popup::RunBehindFade(Callback sceneStep) {
  // The exchange returns the old value: false on the first call, which goes on, and true on later
  // ones, which stop here.
  if (std::exchange(m_hasActionStarted, true)) return;
  if (!blackFader) return sceneStep();
  blackFader->FadeToBlack(true);
  // Without an owner, since the popup is gone before the screen is black.
  blackFader->OnFadeFinished.Add(std::move(sceneStep));
}

}  // namespace presentation
