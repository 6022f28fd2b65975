/*
 * Opens and closes the hatchery board and counts the eggs that are ready to hatch. Open and Close
 * each hand a routine to StartTransition, which lets just one run at a time, while Dim fades the
 * overlay beside it. The movement hold, the banner and the quit button's action are switched in
 * Open and switched back in Close. Apart from that, the hatch events of ResidentData keep
 * m_readyEggs current, and that set decides when the button's badge shows.
 */
#include "home/board/hatchery_board_controller.h"

#include "appshell/ads/layout_adapter.h"
#include "core/saves/home/resident_data.h"
#include "core/sound/sound_interface.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "home/board/hatchery_board_button.h"
#include "home/board/hatchery_board_egg.h"

namespace home {
namespace {

using appshell::AdUtils;
using appshell::LayoutAdapter;
using core::SoundInterface;
using core::UISounds;

constexpr float SCALE_TIME = 0.5f;
constexpr float DIM_ALPHA = 0.6f;
constexpr float DIM_TIME = 0.5f;
constexpr float UNDIM_TIME = 0.4f;
/// Where the list stands when its first row is in view.
constexpr float CONTENT_TOP_Y = -277;

}  // namespace

void HatcheryBoardController::Describe(Fields<HatcheryBoardController>& fields) {
  fields.Required("boardObject", &HatcheryBoardController::m_boardObject);
  fields.Required("quitButton", &HatcheryBoardController::m_quitButton);
  fields.Required("boardContainerRect", &HatcheryBoardController::m_boardContainerRect);
  fields.Required("boardScrollRect", &HatcheryBoardController::m_boardScrollRect);
  fields.Required("canvasObject", &HatcheryBoardController::m_canvasObject);
  fields.Optional("blackOverlayImage", &HatcheryBoardController::m_blackOverlayImage);
}

void HatcheryBoardController::Created() {
  Singleton::Created();
  m_boardObject->SetLocalScale(0);
  m_boardEggs = GetComponentsInChildren<HatcheryBoardEgg>();
  m_canvasObject->SetEnabled(true);
  core::ResidentData::OnHatchReady.Add(this, &HatcheryBoardController::CountReadyEggs);
  core::ResidentData::OnHatchCompleted.Add(this, &HatcheryBoardController::DecreaseReadyEggsCount);
  if (m_blackOverlayImage) m_blackOverlayImage->catchesPointer = false;
  m_boardContainerRect->SetActive(false);
}

void HatcheryBoardController::Update() {
  // Checked each frame, so the canvas gets the main camera once there is one and keeps a camera it
  // already has.
  if (!m_canvasObject->camera) m_canvasObject->camera = Camera::Main();
}

void HatcheryBoardController::CountReadyEggs(const std::string& skin) {
  // The set ignores a skin that is announced twice, so the badge is asked for once per egg.
  if (m_boardButton && m_readyEggs.insert(skin).second) m_boardButton->ShowExclamationMark();
}

void HatcheryBoardController::DecreaseReadyEggsCount(const std::string& skin) {
  // With two eggs ready, the first to hatch leaves one in the set and the badge stays; the second
  // empties it and the badge goes. A skin that was never counted erases nothing and can't hide the
  // badge.
  if (m_boardButton && m_readyEggs.erase(skin) && m_readyEggs.empty()) m_boardButton->HideExclamationMark();
}

void HatcheryBoardController::Open() {
  AdUtils::HideBanner();
  SoundInterface::PlaySoundOneShot(UISounds::PopupShow);
  m_quitButton->AddTriggerAction(this, &HatcheryBoardController::Close);
  m_quitButton->Appear();
  m_hold.Take();
  Dim(DIM_ALPHA, DIM_TIME);
  // GrowIn waits a frame before it touches the list, so the container switched on below is active
  // by then.
  StartTransition(GrowIn());
  m_boardContainerRect->SetActive(true);
  for (const Ref<HatcheryBoardEgg>& slot : m_boardEggs) {
    if (slot->IsActiveAndEnabled()) slot->SetStateAccordingToData();
  }
}

void HatcheryBoardController::Close() {
  if (LayoutAdapter::Instance()) AdUtils::ShowBanner(LayoutAdapter::Instance()->adsPosition);
  SoundInterface::PlaySoundOneShot(UISounds::PopupHide);
  m_quitButton->RemoveTriggerAction(this, &HatcheryBoardController::Close);
  Dim(0, UNDIM_TIME);
  m_hold.Release();
  StartTransition(ShrinkAway());
  OnClose.Raise();
}

void HatcheryBoardController::StartTransition(Routine transition) {
  // The old routine must go first: a ShrinkAway left running would switch the container off under
  // a board that was just reopened.
  m_transition.Stop();
  Tween::Cancel(m_boardObject);
  m_transition = StartRoutine(std::move(transition));
}

Routine HatcheryBoardController::GrowIn() {
  co_await NextFrame();
  Object& content = m_boardScrollRect->content->Owner();
  content.SetLocalPosition({content.LocalPosition().x, CONTENT_TOP_Y, content.LocalPosition().z});
  co_await Tween::Scale(m_boardObject, 1, SCALE_TIME).Ease(Ease::OutBack);
  m_boardScrollRect->SetEnabled(true);
}

Routine HatcheryBoardController::ShrinkAway() {
  co_await NextFrame();
  co_await Tween::Scale(m_boardObject, 0, SCALE_TIME).Ease(Ease::InBack);
  m_boardScrollRect->SetEnabled(false);
  // Switched off only after the shrink, or the panel would vanish at once.
  m_boardContainerRect->SetActive(false);
}

void HatcheryBoardController::Dim(float alpha, float seconds) {
  if (!m_blackOverlayImage) return;
  // Set at once and not when the fade ends, so on closing the overlay lets taps through while it
  // is still fading.
  m_blackOverlayImage->catchesPointer = alpha > 0;
  Tween::Cancel(m_blackOverlayImage);
  Tween::Fade(m_blackOverlayImage, alpha, seconds).Ease(Ease::OutQuad);
}

}  // namespace home
