/*
 * Takes the player from the island into a minigame's scene and back. Begin holds the character,
 * disables the HUD's buttons and fades to black, and the end of the fade loads the scene on top of
 * the island. Complete and Reset both undo this by fading back in, placing the character and
 * letting it go. Beside that runs the gift offer: a stored callback with particles and signs,
 * which Complete pays out and Reset leaves standing.
 */
#include "minigames/frame/minigame.h"

#include "appshell/ads/ad_utils.h"
#include "appshell/ads/layout_adapter.h"
#include "core/scene_flow/scene_loader.h"
#include "engine/particles/particle_emitter.h"
#include "engine/tween/tween.h"
#include "presentation/hud/ui.h"
#include "presentation/hud/ui_buttons_controller.h"
#include "world/character/character.h"

namespace minigames {

using presentation::UI;
using presentation::UIButtonsController;
using world::Character;

constexpr float SIGN_SHRINK_DURATION = 0.5f;

void Minigame::Describe(Fields<Minigame>& fields) {
  fields.Base<Activity>();
  fields.Required("targetSceneName", &Minigame::m_targetSceneName);
  fields.Optional("giftSign", &Minigame::m_giftSign);
  fields.Optional("giftSign2", &Minigame::m_giftSign2);
  fields.Optional("giftSign3", &Minigame::m_giftSign3);
  fields.Optional("giftAvailableParticlesPosition", &Minigame::m_giftAvailableParticlesPosition);
  fields.Optional("giftAvailableParticles", &Minigame::m_giftAvailableParticles);
  fields.Optional("disabledStateGameObject", &Minigame::m_disabledStateGameObject);
  fields.Optional("waitingStateGameObject", &Minigame::m_waitingStateGameObject);
  fields.Optional("blackFader", &Minigame::m_blackFader);
}

void Minigame::Created() {
  // An offer can be made before this runs, and its signs must then stay visible.
  if (m_onRewardedMinigameComplete) return;
  for (const Ref<Object>& sign : GiftSigns()) sign->SetActive(false);
}

void Minigame::Enabled() {
  // Starts the particles again when the launcher is switched back on while a gift is on offer.
  if (m_isShowingParticles && m_currentParticles) m_currentParticles->Play();
}

void Minigame::Initialize() {
  Activity::Initialize();
  ShowDisabled();
}

void Minigame::SetToWaiting() {
  Activity::SetToWaiting();
  ShowWaiting();
}

void Minigame::Begin() {
  Activity::Begin();
  // Held from here until FreeCreature, so each way out of the minigame has to pass through
  // Complete or Reset.
  m_hold.Take();
  UIButtonsController::DisableButtons();
  if (!m_blackFader) m_blackFader = UI::Fader();
  // With no fader at all there is no fade to wait for, and the scene is loaded at once.
  if (!m_blackFader) return LoadScene();
  // The HUD's fader covers the island when there is one; the scene's own only stands in for it.
  if (UI::Fader()) m_blackFader = UI::Fader();
  // The fader forgets its listeners after every fade.
  m_blackFader->FadeToBlack();
  m_blackFader->OnFadeFinished.Add(this, &Minigame::LoadScene);
}

void Minigame::LoadScene() {
  // A load that cannot start is undone straight away; otherwise the screen would stay black and
  // the character held.
  if (!core::SceneLoader::LoadSceneAdditive(m_targetSceneName, {}, true, true)) Reset();
}

void Minigame::Complete() {
  Activity::Complete();
  PlaceCreature();
  FadeFromBlack();
  ShowDisabled();
  FreeCreature();
  StopGiftAvailableParticles();
  // The looks of the offer go before the callback is paid. The callback is emptied before it is
  // called, so it pays once, and nothing it sets in its place is wiped afterwards.
  HideGiftSigns();
  // Once paid, the gift is no longer on offer.
  if (const auto onGiftWon = std::exchange(m_onRewardedMinigameComplete, nullptr)) onGiftWon(GiftIndex);
  // MinigameBase hides both bars when its scene is created, so they are shown again here for the
  // island.
  UI::DiamondBarSetActive(true);
  UI::KeysBarSetActive(true);
  if (const auto layout = appshell::LayoutAdapter::Instance()) appshell::AdUtils::ShowBanner(layout->adsPosition);
}

void Minigame::Reset() {
  Activity::Reset();
  FadeFromBlack();
  PlaceCreature();
  FreeCreature();
}

void Minigame::FadeFromBlack() {
  // Looked up anew, and possibly null: without a HUD fader nothing is faded, not even by a fader
  // the scene gave.
  m_blackFader = UI::Fader();
  if (m_blackFader) m_blackFader->FadeFromBlack();
}

void Minigame::PlaceCreature() const {
  // Without a meeting point the spot is the launcher's position less the constant FORWARD, so
  // turning the launcher does not move it.
  if (const Ref<Character> character = Character::Instance())
    character->Owner().SetPosition(m_rendezvous ? m_rendezvous->Position() : Owner().Position() - FORWARD);
}

void Minigame::FreeCreature() {
  m_hold.Release();
  UIButtonsController::EnableButtons();
}

void Minigame::EnableGiftAward(std::function<void(int)> onMinigameComplete) {
  // An offer is taken up only while the activity waits to be begun; at other times the callback is
  // dropped without a call.
  if (!IsActivityWaiting()) return;
  Log::Info("Enabling giftbox for: {}", Owner().name);
  m_onRewardedMinigameComplete = std::move(onMinigameComplete);
  ShowGiftAvailableParticles();
  ShowGiftSigns();
}

void Minigame::DisableGiftAward() {
  m_onRewardedMinigameComplete = nullptr;
  StopGiftAvailableParticles();
  HideGiftSigns();
}

void Minigame::ShowLook(bool isWaiting) {
  if (m_waitingStateGameObject) m_waitingStateGameObject->SetActive(isWaiting);
  // Exactly one of the two looks is on after this call, where the scene gives both; either may be
  // left out.
  if (m_disabledStateGameObject) m_disabledStateGameObject->SetActive(!isWaiting);
}

void Minigame::HideLook() {
  if (m_waitingStateGameObject) m_waitingStateGameObject->SetActive(false);
  if (m_disabledStateGameObject) m_disabledStateGameObject->SetActive(false);
}

void Minigame::ShowGiftAvailableParticles() {
  if (m_isShowingParticles) return;
  // The flag stays false here, so a later offer tries again, and EnableGiftAward still shows the
  // signs.
  if (!m_giftAvailableParticles) return Log::Warning("Missing gift available particles for: {}", Owner().name);
  m_isShowingParticles = true;
  const Vec3 place =
      m_giftAvailableParticlesPosition ? m_giftAvailableParticlesPosition->Position() : Owner().Position();
  // Made a child of the launcher, even when it is placed at a separate point.
  m_currentParticles = m_giftAvailableParticles.Instantiate({.parent = Owner(), .position = place});
  m_currentParticles->Play();
}

void Minigame::StopGiftAvailableParticles() {
  if (!m_currentParticles) return;
  // Cleared so that Enabled does not start the particles again once the offer is over.
  m_isShowingParticles = false;
  m_currentParticles->StopAndClear();
}

std::vector<Ref<Object>> Minigame::GiftSigns() const {
  std::vector<Ref<Object>> signs = {m_giftSign, m_giftSign2, m_giftSign3};
  // The signs are optional, and dropping the empty ones here lets the callers use each without a
  // check.
  std::erase_if(signs, [](const Ref<Object>& sign) { return !sign; });
  return signs;
}

void Minigame::ShowGiftSigns() {
  for (const Ref<Object>& sign : GiftSigns()) sign->SetActive(true);
}

void Minigame::HideGiftSigns() {
  for (const Ref<Object>& sign : GiftSigns()) Tween::Scale(sign, 0, SIGN_SHRINK_DURATION).Ease(Ease::InBack);
}

}  // namespace minigames
