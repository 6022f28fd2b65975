#pragma once

#include <string>
#include <string_view>

#include "core/input/movement_hold.h"
#include "presentation/common.h"

namespace presentation {

class PopupGetDiamondsBackdrop;
class PopupGetDiamondsBoard;

/// Offers a few diamonds for a rewarded video. It is made from "Popups/GetDiamonds" for one use: Initialize, Show, and
/// it destroys itself once it has closed.
class PopupGetDiamonds final : public Component {
 public:
  static constexpr float ANIM_DURATION = 0.5f;
  static void Describe(Fields<PopupGetDiamonds>& fields);

  /// Raised once a video has been watched, with where the diamonds burst out, how many and the template of each; the
  /// world makes them.
  static inline Event<Vec3, int, std::string_view> OnDiamondsWon;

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

  Vec3 m_rewardSpawnPosition{0};
  Ref<PopupGetDiamondsBackdrop> m_backdrop;
  Ref<PopupGetDiamondsBoard> m_board;
  /// While it is open.
  core::MovementHold m_hold;
  Callback m_onClose;
};

}  // namespace presentation
