#pragma once

#include "minigames/common.h"
#include "world/activities/activity.h"

namespace minigames {

/// An activity that is played in a scene of its own.
class Minigame : public world::Activity {
 public:
  /// Which of the island's gifts it carries.
  int GiftIndex = 0;

  /// Has its completion pay that gift, by calling this with the index.
  void EnableGiftAward(std::function<void(int)> onGiftWon) { m_onGiftWon = std::move(onGiftWon); }

  void Complete() override {
    Activity::Complete();
    if (m_onGiftWon) std::exchange(m_onGiftWon, {})(GiftIndex);
  }

 private:
  std::function<void(int)> m_onGiftWon;
};

}  // namespace minigames
