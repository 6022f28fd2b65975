/*
 * Brings a won gift box into the creature's basket, either at once or after it has popped up and
 * been tapped. Both ways meet in Collect(), which locks movement until AppearInBag() unlocks it.
 * Once in the bag, the box follows the creature's movement events, switching between a walking
 * one-shot and an idle loop. The gift's data is shared, and its skin name decides how the box
 * looks.
 */
#include "world/gifts/island_gift_box.h"

#include "core/foundation/yielder.h"
#include "core/saves/character/island_gift_data.h"
#include "engine/particles/particle_emitter.h"
#include "engine/storage/journal.h"
#include "engine/tween/tween.h"
#include "world/character/character.h"
#include "world/gifts/gift_box_animations.h"

namespace world {
namespace {

constexpr float APPEAR_DELAY = 1;
constexpr float APPEAR_DURATION = 0.6f;

}  // namespace

void IslandGiftBox::Describe(Fields<IslandGiftBox>& fields) {
  fields.Base<PortableItem>();
  fields.Required("animations", &IslandGiftBox::m_animations);
  fields.Optional("collectParticles", &IslandGiftBox::m_collectParticles);
  fields.Optional("appearParticles", &IslandGiftBox::m_appearParticles);
}

void IslandGiftBox::Created() {
  // The scale is remembered before it is zeroed, since IslandInitializationSequence() grows the
  // box back to it.
  m_initScale = Owner().LocalScale();
  Owner().SetLocalScale(0);
}

std::string IslandGiftBox::Skin() const { return m_animations->Skin(); }

void IslandGiftBox::SetSkin(std::string_view name) { m_animations->SetSkin(name); }

void IslandGiftBox::RestoreGift(std::shared_ptr<core::IslandGiftData> gift) {
  SetData(std::move(gift));
  if (!m_currentData) return;
  // A skin that this rig does not have is replaced in the data itself, and the name is then read
  // anew.
  if (!m_animations->HasSkin(m_currentData->GiftSkinName())) m_currentData->UseGeneralSkin();
  SetSkin(m_currentData->GiftSkinName());
}

void IslandGiftBox::InitializeToBeCollected(Callback onCollected) {
  if (!m_currentData) {
    Log::Error("GiftBox data was not assigned to IslandGiftBox! Destroying");
    return Owner().Destroy();
  }
  // Drops earlier listeners, so only this caller hears of the collection.
  OnCollected.Clear();
  OnCollected.Add(std::move(onCollected));
  Collect();
}

void IslandGiftBox::Collect() {
  Character::Instance()->LockMovementStrict<IslandGiftBox>();
  m_isCollected = true;
  ParticleEmitter::PlayOnce(m_collectParticles, {.position = Owner().Position()});
  // The box reaches the basket as the island counts it found: an end between the two would let it be won again.
  const Journal::Step together;
  Character::AddItemToBag(*this, Bind(this, &IslandGiftBox::AppearInBag));
  // The event is emptied before it is raised, so its listeners cannot be called twice. The journal
  // step is still open here, as it lasts to the end of the method.
  std::exchange(OnCollected, {}).Raise();
}

void IslandGiftBox::AppearInBag(Ref<Object> slot, bool visible) {
  Character::Instance()->UnlockMovementStrict<IslandGiftBox>();
  Character::AnimateItemAddToBackpack();
  SettleOrVanish(slot, visible);
}

void IslandGiftBox::InitializeInBag() {
  PortableItem::InitializeInBag();
  m_animations->ResetRotation();
  PlayAnimationInBagIdle();
  // A box restored straight into the bag never went through Collect(), and must not react to taps
  // either.
  m_isCollected = true;
  Character& character = *Character::Instance();
  character.OnCharacterMoved.Add(this, &IslandGiftBox::PlayAnimationInBagActive);
  character.OnCharacterStopped.Add(this, &IslandGiftBox::PlayAnimationInBagIdle);
  character.OnCharacterInPosition.Add(this, &IslandGiftBox::PlayAnimationInBagIdle);
}

void IslandGiftBox::PlayAnimationInBagActive() {
  // Further movement events are ignored until the one-shot ends; otherwise each would restart it
  // from the beginning.
  if (std::exchange(m_isPlayingInBag, true)) return;
  m_animations->PlayAnimationOneShot(GiftBoxAnimation::CarryingWalking, Bind(this, &IslandGiftBox::RefreshInBagAnim));
}

void IslandGiftBox::PlayAnimationInBagIdle() {
  // Starting the loop cancels the one-shot along with the callback that clears the flag. Without
  // clearing it here, the walking animation would never play again.
  RefreshInBagAnim();
  m_animations->PlayAnimationLoop(GiftBoxAnimation::CarryingIdle);
}

Routine IslandGiftBox::IslandInitializationSequence() {
  co_await core::Yielder::Wait(APPEAR_DELAY);
  m_animations->PlayAnimationLoop(GiftBoxAnimation::WaitingToBeCollected);
  Tween::Scale(this, m_initScale, APPEAR_DURATION).Ease(Ease::OutBack);
  // Halfway through the growth, 1.3 seconds after the start, the particles burst.
  co_await core::Yielder::Wait(APPEAR_DURATION / 2);
  ParticleEmitter::PlayOnce(m_appearParticles, {.position = Owner().Position()});
}

void IslandGiftBox::Pressed(const Pointer&) {
  if (!m_isCollected) m_hold.Take();
}

// Releases without a check, so a box collected while pressed still lets go of its hold.
void IslandGiftBox::Released(const Pointer&) { m_hold.Release(); }

void IslandGiftBox::Clicked(const Pointer&) {
  // Collect() has no check of its own, so this one keeps a second tap from adding the box again.
  if (!m_isCollected) Collect();
}

}  // namespace world
