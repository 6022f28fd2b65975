/*
 * Runs a welcome gift that can be opened only while the creature is in its area. Initialize has to
 * come before Started and EnteredArea, which do nothing without it. Entering allows the tap and
 * shows the hint, leaving withdraws both, and a tap passes the box's skin and position to the
 * overlay.
 */
#include "home/gifts/one_time_gift.h"

#include "core/saves/game_data.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "home/gifts/gift_box_overlay.h"
#include "presentation/hud/ui_buttons_controller.h"
#include "world/gifts/gift_box_animations.h"

namespace home {

using core::GameData;

namespace {

constexpr float SHRINK_TIME = 0.5f;

}  // namespace

void OneTimeGift::Describe(Fields<OneTimeGift>& fields) {
  fields.Optional("overlay", &OneTimeGift::m_overlay);
  fields.Optional("disappearParticles", &OneTimeGift::m_disappearParticles);
  fields.Optional("hintTarget", &OneTimeGift::m_hintTarget);
}

void OneTimeGift::Initialize(HomeType type) {
  m_type = type;
  // Returning here leaves m_isInitialized false, so a collected gift stays inert in the calls that
  // follow.
  if (GameData::WasInitialGiftCollected(type)) return Owner().Destroy();
  m_animations = GetComponentInChildren<world::GiftBoxAnimations>(Search::All);
  if (!m_overlay) m_overlay = Scenes::FindComponent<GiftBoxOverlay>();
  m_isInitialized = true;
}

void OneTimeGift::Started() {
  if (m_isInitialized) m_animations->PlayReadyToOpen();
}

void OneTimeGift::EnteredArea() {
  if (!m_isInitialized) return;
  m_isClickable = true;
  m_hint.Show(Owner(), m_hintTarget);
}

void OneTimeGift::ExitedArea() {
  m_isClickable = false;
  m_hint.Remove();
}

void OneTimeGift::Clicked(const Pointer&) {
  if (!m_isClickable) return;
  Open();
  m_hint.Remove();
}

void OneTimeGift::Open() {
  // Clearing both flags keeps the shrinking box from being tapped again, and from being made
  // clickable by another EnteredArea.
  m_isInitialized = m_isClickable = false;
  presentation::UIButtonsController::PrepareButtonsForGiftUnwrapping();
  // The gift is saved as collected before the overlay opens, so leaving the game halfway does not
  // bring it back.
  GameData::InitialGiftCollected(m_type);
  GameData::SaveHomeIsland();
  m_overlay->OpenOneTimeBox(m_animations->Skin(), Owner().Position());
  if (m_disappearParticles) m_disappearParticles->Play();
  Tween::Scale(this, 0, SHRINK_TIME).Then(this, [this] { Owner().Destroy(); });
}

}  // namespace home
