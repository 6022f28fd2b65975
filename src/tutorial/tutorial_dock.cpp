/*
 * Runs the boarding step as a chain of handlers, each of which drops its own subscription and
 * prepares the next. SetToWaiting brings in the boat and waits for the creature;
 * ActiveArea_OnCharStopped leads it to waitPosition; CharacterArrived opens the price to taps;
 * OnPriceContainedClicked spends the key and wakes the boat's trigger; UnLockChains plays the
 * opening. m_hintTarget moves along with these stages, so the hand can be restarted at any of
 * them.
 */
#include "tutorial/tutorial_dock.h"

#include "core/scene_flow/tutorial_funnel.h"
#include "core/sound/sound_interface.h"
#include "core/wallet/wallet.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig_renderer.h"
#include "engine/tween/tween.h"
#include "presentation/hints/ui_hint.h"
#include "tutorial/tutorial_active_area.h"
#include "tutorial/tutorial_character.h"
#include "tutorial/tutorial_ground.h"
#include "tutorial/tutorial_sail_away.h"
#include "tutorial/tutorial_sailing_activator.h"
#include "world/locks/lock_price_container.h"

namespace tutorial {

using core::ActionSounds;
using core::SoundInterface;

void TutorialDock::Describe(Fields<TutorialDock>& fields) {
  fields.Base<TutorialActivity>();
  fields.Required("waitPosition", &TutorialDock::waitPosition);
  fields.Required("boat", &TutorialDock::boat);
  fields.Optional("InProgressCameraFocus", &TutorialDock::InProgressCameraFocus);
  fields.Optional("InProgressCameraFov", &TutorialDock::InProgressCameraFov);
  fields.Optional("lock", &TutorialDock::m_lock);
  fields.Optional("right", &TutorialDock::right);
}

void TutorialDock::Initialize() {
  TutorialActivity::Initialize();
  m_lockPrice = GetComponentInChildren<world::LockPriceContainer>();
  m_activeArea = GetComponentInChildren<TutorialActiveArea>();
  m_sailAway = GetComponentInChildren<TutorialSailAway>();
  m_tutorialSailingActivator = GetComponentInChildren<TutorialSailingActivator>();
  // The later stages use all four without a check, so a scene that lacks one fails here at once.
  if (!m_lockPrice || !m_activeArea || !m_sailAway || !m_tutorialSailingActivator) {
    throw std::invalid_argument("the dock needs a price, a ring, the boat's trigger and an approach trigger under it");
  }
  // The scale is read before it is zeroed, because SetToWaiting grows the boat back to this value.
  // Read afterwards, it would be zero and the boat would never show.
  m_boatInitialScale = boat->LocalScale();
  boat->SetLocalScale(0);
  m_sailAway->Owner().SetActive(false);
}

void TutorialDock::SetToWaiting() {
  TutorialActivity::SetToWaiting();
  m_hintTarget = waitPosition;
  WaitInArea(*m_activeArea, waitPosition);
  // There are two ways into the next stage: a stop in the ring, which arrives through
  // CharacterStoppedInArea, and this approach trigger. Both run the same handler.
  m_tutorialSailingActivator->OnCharacterEntered.Add(this, &TutorialDock::ActiveArea_OnCharStopped);
  m_lockPrice->ShowPriceTag();
  Tween::Scale(boat, m_boatInitialScale, BOAT_APPEAR_DURATION);
}

void TutorialDock::ActiveArea_OnCharStopped() {
  // Dropped before the scripted walk starts, since that walk may itself cross the approach trigger
  // and would begin this stage again.
  m_tutorialSailingActivator->OnCharacterEntered.Remove(this, &TutorialDock::ActiveArea_OnCharStopped);
  LeadCharacterTo(waitPosition->Position(), true);
  m_activeArea->Stop();
  if (const auto camera = TutorialCamera::Instance()) {
    camera->Focus(InProgressCameraFocus, InProgressCameraFov, TutorialCamera::ZoomSpeed::MEDIUM);
  }
  if (m_UIHint) m_UIHint->Reset();
  m_hintTarget = m_lockPrice->Owner();
  ShowHint(m_hintTarget);
}

void TutorialDock::CharacterArrived() {
  // The dock's task has no beginning of its own: the price simply takes taps from here on.
  if (const auto character = Character()) character->OnCharacterStopped.Remove(this, &TutorialDock::CharacterArrived);
  m_lockPrice->ShowPriceTag();
  if (const auto collider = m_lockPrice->GetComponent<Collider>()) collider->SetEnabled(true);
  m_lockPrice->Owner().SetLayer(Layer::Named("Default"));
  // Subscribed only on arrival, so a tap on the price before then spends no key.
  m_lockPrice->OnContainerClicked.Add(this, &TutorialDock::OnPriceContainedClicked);
}

void TutorialDock::OnPriceContainedClicked() {
  core::TutorialFunnel::Track("17_BoatUnlocked");
  // Removed at the first tap, so a second one while the tag is still hiding cannot spend another
  // key.
  m_lockPrice->OnContainerClicked.Remove(this, &TutorialDock::OnPriceContainedClicked);
  // The chains wait for the tag's callback; nothing below depends on that callback having come.
  m_lockPrice->HidePriceTag(Bind(this, &TutorialDock::UnLockChains));
  // The key was given just before; without it the wallet only says so, and the boat opens all the same.
  if (const auto wallet = core::Wallet::Instance()) wallet->SpendKeys(1);
  if (m_UIHint) m_UIHint->Reset();
  m_sailAway->Owner().SetActive(true);
  m_sailAway->Init();
  m_hintTarget = m_sailAway->Owner();
  ShowHint(m_hintTarget);
  ReleaseGround();
  SoundInterface::PlaySoundOneShot(ActionSounds::TutorialFingerTap);
}

void TutorialDock::UnLockChains() {
  // The exchange returns the old value: false on the first call, which goes on, and true on a
  // later one, which leaves before the sound and the particles repeat.
  if (std::exchange(isUnlocked, true)) return;
  SoundInterface::PlaySoundOneShot(ActionSounds::EntranceUnlock, Owner());
  PlayParticlesOneShot(completeParticles, particlesPosition);
  if (m_lock && !right.empty()) {
    // The entry is kept so that its handler can be removed at the end. With no rig or no animation
    // name, the chains don't move but the price still goes.
    m_unlocking = m_lock->Tracks().Play(0, right, false);
    m_unlocking->OnCompleted.Add(this, &TutorialDock::UnLockAnimFinished);
  }
  m_lockPrice->Owner().SetActive(false);
}

void TutorialDock::UnLockAnimFinished() {
  if (const auto unlocking = std::exchange(m_unlocking, nullptr)) {
    unlocking->OnCompleted.Remove(this, &TutorialDock::UnLockAnimFinished);
  }
}

void TutorialDock::Clicked(const Pointer&) {
  // A tap on the chains starts the hand again on what is to be done now. The dock's own place is its foot, where a
  // tap does nothing once the creature stands at the chains.
  DestroyHint();
  // Until SetToWaiting has chosen a target, the hand falls back to the dock itself.
  ShowHint(m_hintTarget ? m_hintTarget : Ref<Object>(Owner()));
}

}  // namespace tutorial
