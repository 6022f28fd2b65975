/*
 * Runs one gift box from its placing to its claim. Initialize adjusts the gift, then either makes
 * the box ready at once or starts the countdown that ends in BecomeReady; until then an idle cycle
 * keeps it fidgeting. A tap goes to Open or to the video popup depending on the time the timer has
 * left, while the movement hold depends on m_isReadyToOpen. The gift record is shared, so changes
 * made to it here are what the claim handler receives.
 */
#include "home/gifts/home_gift_box.h"

#include "core/saves/game_data.h"
#include "engine/base/random.h"
#include "engine/particles/particle_emitter.h"
#include "engine/tween/tween.h"
#include "home/gifts/generic_timer.h"
#include "home/gifts/popup_gift_box_ad.h"
#include "home/houses/home_caretaker.h"
#include "world/gifts/gift_box_animations.h"

namespace home {

using core::GameData;
using core::HomeGiftBoxData;
using core::IslandGiftData;
using world::GiftBoxAnimation;

namespace {

constexpr float IDLE_RANDOM_ANIM_TIME_MIN = 4;
constexpr float IDLE_RANDOM_ANIM_TIME_MAX = 10;
constexpr int DIAMONDS_FOR_FOUND_EGG = 3;
constexpr float JUMP_START_SCALE = 0.1f;
constexpr float JUMP_HEIGHT = 2;
constexpr float SHRINK_TIME = 0.5f;

}  // namespace

void HomeGiftBox::Describe(Fields<HomeGiftBox>& fields) {
  fields.Required("animations", &HomeGiftBox::m_animations);
  fields.Required("boxTimer", &HomeGiftBox::m_boxTimer);
  fields.Required("popupPrefab", &HomeGiftBox::m_popupPrefab);
  fields.Optional("landingParticles", &HomeGiftBox::m_landingParticles);
  fields.Optional("hintTarget", &HomeGiftBox::m_hintTarget);
}

void HomeGiftBox::Initialize(std::shared_ptr<HomeGiftBoxData> boxData, int timer,
                             ClaimEvent::Function onClaimConfirmedCallback) {
  canClick = true;
  OnClaimConfirmed.Add(std::move(onClaimConfirmedCallback));
  m_currentBoxData = std::move(boxData);
  m_currentDefaultTime = timer;

  IslandGiftData& gift = *m_currentBoxData->boxData;
  // An egg whose baby is already at home is swapped for diamonds: the egg's skin name is emptied
  // and the count set to 3. This alters the shared record itself, so it is also what gets
  // unwrapped.
  if (gift.GiveEgg() && HomeCaretaker::IsBabyFound(gift.eggSkinName)) {
    gift.eggSkinName.clear();
    gift.SetDiamondsCount(DIAMONDS_FOR_FOUND_EGG);
  }
  if (!m_animations->HasSkin(gift.GiftSkinName())) gift.UseGeneralSkin();
  m_animations->SetSkin(gift.GiftSkinName());

  const int remaining = m_currentBoxData->GetTimeRemaining();
  // On this path the timer is never started, yet IsReadyToOpen asks the timer, so it has to report
  // nothing left for a tap to open the box.
  if (remaining <= 0) return BecomeReady();
  // The shorter of the two wins: with 900 seconds remaining and a `timer` of 300 the box counts
  // down 300, with 40 remaining it counts 40.
  m_boxTimer->BeginTracking(std::min(timer, remaining), Bind(this, &HomeGiftBox::BecomeReady));
  m_boxTimer->Appear();
  BeginIdleCycle();
}

void HomeGiftBox::JumpTo(Vec3 landingPos, float duration, Callback arrivalCallback) {
  Owner().SetLocalScale(JUMP_START_SCALE);
  Tween::Scale(this, 1, duration).Ease(Ease::OutBack);
  Tween::MoveX(this, landingPos.x, duration);
  Tween::MoveZ(this, landingPos.z, duration);
  // The height has two halves while X and Z take the whole time. From a height of 1 to a landing
  // at 0 in 1.25 seconds, the box climbs to 3 in the first 0.625 and drops to 0 in the rest.
  Tween::Sequence({Tween::MoveY(this, Owner().Position().y + JUMP_HEIGHT, duration / 2).Ease(Ease::OutQuad),
                   Tween::MoveY(this, landingPos.y, duration / 2).Ease(Ease::InQuad)})
      .Then(this, [this, arrivalCallback = std::move(arrivalCallback)] {
        if (arrivalCallback) arrivalCallback();
        ParticleEmitter::PlayOnce(m_landingParticles, {.position = Owner().Position()});
      });
}

bool HomeGiftBox::IsReadyToOpen() const { return m_boxTimer->GetTimeLeft() <= 0; }

void HomeGiftBox::BeginIdleCycle() {
  m_animations->PlayAnimationLoop(GiftBoxAnimation::IdleClosedPassive);
  // The cycle feeds itself: after 4 to 10 seconds FidgetAfter plays a random animation and hands
  // it this method as the callback. BecomeReady stops the pending wait.
  m_idleCycle = StartRoutine(FidgetAfter(Random::Game().Range(IDLE_RANDOM_ANIM_TIME_MIN, IDLE_RANDOM_ANIM_TIME_MAX)));
}

Routine HomeGiftBox::FidgetAfter(float seconds) {
  co_await Seconds(seconds);
  m_animations->PlayRandomClosedIdleAnim(Bind(this, &HomeGiftBox::BeginIdleCycle));
}

void HomeGiftBox::BecomeReady() {
  m_idleCycle.Stop();
  m_boxTimer->Disappear();
  m_hint.Show(Owner(), m_hintTarget);
  m_animations->PlayReadyToOpen();
  m_isReadyToOpen = true;
}

void HomeGiftBox::Pressed(const Pointer&) {
  if (m_isReadyToOpen && canClick) m_hold.Take();
}

// A release also follows presses that took no hold, on a box still waiting for instance.
void HomeGiftBox::Released(const Pointer&) { m_hold.Release(); }

void HomeGiftBox::Clicked(const Pointer&) {
  if (!canClick) return;
  if (IsReadyToOpen()) return Open();
  m_popupPrefab.Instantiate()->ShowPopup(Bind(this, &HomeGiftBox::ReduceTimeLeft),
                                         m_currentBoxData->boxData->GiftSkinName(), m_currentDefaultTime,
                                         m_boxTimer->GetTimeLeft());
}

void HomeGiftBox::Open() {
  m_isReadyToOpen = false;
  // The handlers are moved out before they are called, so another tap during the half second of
  // shrinking claims nothing.
  std::exchange(OnClaimConfirmed, {}).Raise(m_currentBoxData);
  Tween::Scale(this, 0, SHRINK_TIME).Ease(Ease::InBack).Then(this, [this] { Owner().Destroy(); });
}

// Both counts have to drop: the timer is what the player sees and may run on a capped value, while
// the record is what the next visit reads.
void HomeGiftBox::ReduceTimeLeft() {
  m_boxTimer->ReduceTimer(REDUCE_SECONDS_BY_AD);
  m_currentBoxData->ReduceWaitTime(REDUCE_SECONDS_BY_AD);
  GameData::SetHomeGiftBoxData(m_currentBoxData);
  GameData::SaveHomeIsland();
}

}  // namespace home
