#pragma once

#include <string>

#include "presentation/common.h"
#include "world/character/movement_hold.h"

namespace world {
class Gem;
}

namespace presentation {

class PopupGetDiamondsBackdrop;
class PopupGetDiamondsBoard;

/// Offers a few diamonds for a rewarded video. It is made from "Popups/GetDiamonds" for one use: Initialize, Show, and
/// it destroys itself once it has closed.
class PopupGetDiamonds final : public Component {
 public:
  static constexpr float ANIM_DURATION = 0.5f;
  static void Describe(Fields<PopupGetDiamonds>& fields);

  void Initialize();
  /// The action runs on every hide.
  void Show(Callback onClose = {});
  void Hide();
  /// Where in the world the diamonds burst out.
  void SetRewardSpawnTransform(Vec3 position) { m_rewardSpawnPosition = position; }

 private:
  void OnWatched();
  void Closed() { Owner().Destroy(); }

  int m_diamondRewardCount = 5;
  std::string m_diamondLocation = "Rewards/Gem";

  Template<world::Gem> m_diamond;
  Vec3 m_rewardSpawnPosition{0};
  Ref<PopupGetDiamondsBackdrop> m_backdrop;
  Ref<PopupGetDiamondsBoard> m_board;
  /// While it is open.
  world::MovementHold m_hold;
  Callback m_onClose;
};

}  // namespace presentation
