#pragma once

#include <array>
#include <vector>

#include "core/saves/home/home_type.h"
#include "home/babies/baby_wuffet_wish.h"
#include "home/common.h"

namespace presentation {
class TweenAnimator;
}

namespace home {

/// The icon of one wish.
struct BabyWuffetWishAnimator {
  static void Describe(Fields<BabyWuffetWishAnimator>& fields);

  BabyWuffetWish wishType = BabyWuffetWish::None;
  Ref<presentation::TweenAnimator> wishAnimator;
};

/// The bubble above a baby: it picks the food to wish for, and shows one wish at a time.
class BabyWuffetThoughtBubble final : public Component {
 public:
  using enum BabyWuffetWish;
  using Foods = std::array<BabyWuffetWish, 3>;

  static constexpr Foods JungleFoods{Watermelon, Lemon, Apple};
  static constexpr Foods DesertFoods{Taco, Chilli, Pizza};
  static constexpr Foods IceFoods{Waffle, IceCream, Donut};
  static constexpr Foods FairytaleFoods{Cookie, Jelly, Pancakes};
  static constexpr Foods DailyBonusFoods{Lollipop, Cake, Muffin};

  static void Describe(Fields<BabyWuffetThoughtBubble>& fields);

  /// Each picks a wish, shows it and returns it. An infant wishes only for the first two foods of its area.
  BabyWuffetWish ShowFoodByAreaGrown(HomeType area);
  BabyWuffetWish ShowFoodByAreaBaby(HomeType area);
  /// Nothing happens for the wish that it shows already.
  void Appear(BabyWuffetWish wish);
  void Disappear();
  BabyWuffetWish CurrentShowingWish() const { return m_currentWish; }

 private:
  void Created() override;
  void AnimateAppearing(BabyWuffetWish wish);
  void AnimateDisappearing();
  void AnimateWishIconAppear();
  Ref<presentation::TweenAnimator> TryGetWishIconAnimator(BabyWuffetWish wish) const;

  Ref<presentation::TweenAnimator> m_backgroundTween;
  std::vector<BabyWuffetWishAnimator> m_wishes;
  int m_appearAnimationIndex = 0;
  int m_disappearAnimationIndex = 1;
  BabyWuffetWish m_currentWish = None;
  Ref<presentation::TweenAnimator> m_targetAnimator;
};

}  // namespace home
