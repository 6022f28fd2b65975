/*
 * Chooses a baby's wish and shows it as a bubble with an icon. Appear starts the background tween,
 * whose event, set up in Created, brings in the icon partway through; Disappear plays the closing
 * tween of both. m_currentWish makes repeated calls do nothing, while m_targetAnimator outlives
 * Disappear so that the next wish can switch off the old icon.
 */
#include "home/babies/baby_wuffet_thought_bubble.h"

#include "engine/base/random.h"
#include "presentation/tweens/tween_animator.h"

namespace home {
namespace {

using presentation::TweenAnimator;

/// The share of the bubble's appearing after which its icon follows.
constexpr float WISH_APPEAR_DELAY = 0.2f;
constexpr float AREA_FOOD_CHANCE = 0.7f;
constexpr int INFANT_FOOD_COUNT = 2;

/// None for an area without foods of its own.
const BabyWuffetThoughtBubble::Foods* FoodsOf(HomeType area) {
  switch (area) {
    case HomeType::Jungle:
      return &BabyWuffetThoughtBubble::JungleFoods;
    case HomeType::Desert:
      return &BabyWuffetThoughtBubble::DesertFoods;
    case HomeType::Ice:
      return &BabyWuffetThoughtBubble::IceFoods;
    case HomeType::FairyTale:
      return &BabyWuffetThoughtBubble::FairytaleFoods;
    case HomeType::DailyBonus:
      return &BabyWuffetThoughtBubble::DailyBonusFoods;
    default:
      return nullptr;
  }
}

}  // namespace

void BabyWuffetWishAnimator::Describe(Fields<BabyWuffetWishAnimator>& fields) {
  fields.Required("wishType", &BabyWuffetWishAnimator::wishType);
  fields.Required("wishAnimator", &BabyWuffetWishAnimator::wishAnimator);
}

void BabyWuffetThoughtBubble::Describe(Fields<BabyWuffetThoughtBubble>& fields) {
  fields.Required("backgroundTween", &BabyWuffetThoughtBubble::m_backgroundTween);
  fields.Required("wishes", &BabyWuffetThoughtBubble::m_wishes);
  fields.Optional("appearAnimationIndex", &BabyWuffetThoughtBubble::m_appearAnimationIndex);
  fields.Optional("disappearAnimationIndex", &BabyWuffetThoughtBubble::m_disappearAnimationIndex);
}

void BabyWuffetThoughtBubble::Created() {
  presentation::TweenData& appear = m_backgroundTween->Preset(m_appearAnimationIndex);
  appear.performCompleteEvent = true;
  // The event comes early in the tween: if that lasted 0.5 seconds, the icon would start after
  // 0.1.
  appear.eventTriggerThresholdPercentage = WISH_APPEAR_DELAY;
  m_backgroundTween->AddCustomCompleteEvent(m_appearAnimationIndex, this,
                                            &BabyWuffetThoughtBubble::AnimateWishIconAppear);
}

BabyWuffetWish BabyWuffetThoughtBubble::ShowFoodByAreaGrown(HomeType area) {
  const Foods* foods = FoodsOf(area);
  // An area with foods gives one of them with a chance of 0.7, else the bottle; an area without
  // foods always gives the bottle.
  Appear(Random::Game().Chance(AREA_FOOD_CHANCE) && foods ? Random::Game().Pick(*foods) : Bottle);
  return m_currentWish;
}

BabyWuffetWish BabyWuffetThoughtBubble::ShowFoodByAreaBaby(HomeType area) {
  const Foods* foods = FoodsOf(area);
  // The upper bound is left out, so the index is 0 or 1: in the Jungle, Watermelon or Lemon but
  // not Apple.
  Appear(foods ? foods->at(Random::Game().Range(0, INFANT_FOOD_COUNT)) : Bottle);
  return m_currentWish;
}

void BabyWuffetThoughtBubble::Appear(BabyWuffetWish wish) {
  if (wish == m_currentWish) return;
  m_currentWish = wish;
  AnimateAppearing(wish);
}

void BabyWuffetThoughtBubble::Disappear() {
  if (m_currentWish == None) return;
  m_currentWish = None;
  AnimateDisappearing();
}

void BabyWuffetThoughtBubble::AnimateAppearing(BabyWuffetWish wish) {
  // The last icon goes at once, even if its closing tween is still running.
  if (m_targetAnimator) m_targetAnimator->Owner().SetActive(false);
  m_targetAnimator = TryGetWishIconAnimator(wish);
  // A bubble that is still at full size would have nothing to tween, and so would never call for its icon.
  m_backgroundTween->Owner().SetLocalScale(0);
  m_backgroundTween->PerformTween(m_appearAnimationIndex);
}

void BabyWuffetThoughtBubble::AnimateWishIconAppear() {
  // A wish without an entry in m_wishes shows an empty bubble.
  if (!m_targetAnimator) return;
  m_targetAnimator->Owner().SetActive(true);
  // The background's indices serve the icons too, so each icon needs its presets in the same
  // order.
  m_targetAnimator->PerformTween(m_appearAnimationIndex);
}

void BabyWuffetThoughtBubble::AnimateDisappearing() {
  m_backgroundTween->PerformTween(m_disappearAnimationIndex);
  if (m_targetAnimator) m_targetAnimator->PerformTween(m_disappearAnimationIndex);
}

Ref<TweenAnimator> BabyWuffetThoughtBubble::TryGetWishIconAnimator(BabyWuffetWish wish) const {
  // The first entry for a wish wins.
  for (const BabyWuffetWishAnimator& icon : m_wishes) {
    if (icon.wishType == wish) return icon.wishAnimator;
  }
  return nullptr;
}

}  // namespace home
