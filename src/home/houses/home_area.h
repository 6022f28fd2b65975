#pragma once

#include <functional>

#include "core/saves/home/home_type.h"
#include "home/common.h"

namespace core {
class ColliderEvents;
}

namespace home {

class OneTimeGift;

/// One quarter of the home island. It reports the creature coming and going, also to a one-time gift beneath it.
class HomeArea final : public Component {
 public:
  static void Describe(Fields<HomeArea>& fields);

  HomeType type = HomeType::Any;
  Event<HomeType> OnAreaEnter;
  Event<HomeType> OnAreaExited;

  /// The handler replaces any earlier one.
  void Initialize(std::function<void(HomeType)> onAreaEnter);

 private:
  void Destroyed() override;
  void Entered();
  void Exited();

  Ref<core::ColliderEvents> m_colliderEvents;
  Ref<OneTimeGift> m_oneTimeGift;
};

}  // namespace home
