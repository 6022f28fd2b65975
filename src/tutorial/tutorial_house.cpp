/*
 * Sells and builds the house in one pass from Activate through a single tap to OnBuildFinished.
 * Clicked starts the Construct routine and raises OnBuildStarted; Construct waits for most of the
 * builders' animation, then raises the house, and the end of that tween leads to FinishedBuilding.
 * The collider and m_isActive together keep taps out before Activate and after the first tap.
 */
#include "tutorial/tutorial_house.h"

#include "core/foundation/yielder.h"
#include "core/scene_flow/tutorial_funnel.h"
#include "core/sound/sound_interface.h"
#include "core/wallet/wallet.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig_renderer.h"
#include "engine/tween/tween.h"
#include "home/construction/upgrade.h"
#include "presentation/hints/ui_hint.h"
#include "tutorial/tutorial_price_tag.h"

namespace tutorial {

using presentation::UIHint;

void TutorialHouse::Describe(Fields<TutorialHouse>& fields) {
  fields.Optional("BuildingCamFocus", &TutorialHouse::BuildingCamFocus);
  fields.Optional("BuildingCamFov", &TutorialHouse::BuildingCamFov);
  fields.Optional("BuildingCamZoomSpeed", &TutorialHouse::BuildingCamZoomSpeed);
  fields.Optional("constructionAnimation", &TutorialHouse::constructionAnimation);
  fields.Optional("houseRenderer", &TutorialHouse::houseRenderer);
  fields.Optional("UIHintLocation", &TutorialHouse::m_UIHintLocation);
}

void TutorialHouse::Initialize() {
  m_transform = Owner();
  m_priceTag = GetComponentInChildren<TutorialPriceTag>();
  m_col = GetComponent<Collider>();
  m_UIHintPrefab = Template<UIHint>::Find(m_UIHintLocation);
  if (m_col) m_col->SetEnabled(false);
  if (m_priceTag) m_priceTag->Owner().SetLocalScale(1);
}

void TutorialHouse::Activate() {
  // An existing hint is kept, so a second call does not put another hand on top of it.
  if (m_UIHintPrefab && !m_UIHint) {
    m_UIHint = m_UIHintPrefab.Instantiate({.parent = Owner(), .position = Owner().Position()});
    m_UIHint->Initialize();
    m_UIHint->PlayTap(m_priceTag ? Ref<Object>(m_priceTag->Owner()) : m_transform, HINT_WAIT, UIHint::ENDLESSLY, 1, 1);
  }
  if (m_col) m_col->SetEnabled(true);
  Owner().SetLayer(Layer::Named("Default"));
  m_isActive = true;
}

void TutorialHouse::Clicked(const Pointer&) {
  if (!m_isActive) return;
  // One tap builds it; the collider is off from here on, and this guards a second tap in the same frame.
  m_isActive = false;
  // The member is emptied as the hint goes, so a later Activate could create a new one.
  if (const Ref<UIHint> hint = std::exchange(m_UIHint, nullptr)) hint->Destroy();
  // The steps before have paid enough; a short balance only says so, and the house still goes up.
  if (const auto wallet = core::Wallet::Instance()) wallet->SpendDiamonds(PRICE);
  if (m_priceTag) Tween::Scale(m_priceTag->Owner(), 0, TAG_HIDE_DURATION);
  core::SoundInterface::PlaySoundOneShot(core::ActionSounds::HouseConstruction, Owner());
  StartRoutine(Construct());
  if (const auto camera = TutorialCamera::Instance()) {
    camera->Focus(BuildingCamFocus, BuildingCamFov, BuildingCamZoomSpeed);
  }
  OnBuildStarted.Raise();
  core::TutorialFunnel::Track("15_TutorialHouseUpgraded");
  if (m_col) m_col->SetEnabled(false);
}

Routine TutorialHouse::Construct() {
  if (constructionAnimation) {
    constructionAnimation->Tracks().Play(0, BUILDING, false);
    // The house starts to rise before the builders are done: with an animation of 4 seconds the
    // wait is 3, and the rise of 0.5 overlaps the last second.
    co_await core::Yielder::Wait(constructionAnimation->DurationOf(BUILDING) * BUILT_AT);
  }
  if (!houseRenderer) {
    // Without a finished house to show, the build still has to end, or listeners to
    // OnBuildFinished would wait forever.
    FinishedBuilding();
    co_return;
  }
  Object& house = houseRenderer->Owner();
  house.SetActive(true);
  // Set to 0 before the tween, so the house grows from nothing; OutBack carries it a little past
  // full size before it settles at 1.
  house.SetLocalScale(0);
  Tween::Scale(house, 1, RISE_DURATION).Ease(Ease::OutBack).Then(this, &TutorialHouse::FinishedBuilding);
}

void TutorialHouse::FinishedBuilding() {
  if (constructionAnimation) constructionAnimation->Owner().SetActive(false);
  OnBuildFinished.Raise();
}

}  // namespace tutorial
