#pragma once

#include <functional>
#include <optional>
#include <string>

#include "appshell/app/reward_model.h"
#include "core/input/movement_hold.h"
#include "world/common.h"

namespace engine {
class TextureImage;
}

namespace world {

/// A panel that asks the player to rate the app in its store. It shows only while the app is unrated and the store
/// allows it, and a return from the store page more than five seconds after the tap pays ten diamonds around the
/// creature.
class FiveStarRateScript final : public Component {
 public:
  static constexpr const char* RATE_KEY = "Is_Reviewed_Store";
  static constexpr const char* RATE_TIME_KEY = "FiveStartRewardTime";
  static constexpr double REWARD_TIME = 5;

  static void Describe(Fields<FiveStarRateScript>& fields);

  /// False once rated; otherwise what the platform's parameters say, which are kept.
  bool IsShowRate();
  const std::string& Url() const { return url; }

  std::function<void()> OnFinishRate;

 private:
  void Started() override;
  void Destroyed() override;

  Routine ShowPanel();
  void Rate();
  void Close();
  /// Empty by design: only the return to the game is checked; leaving it is subscribed so that both come and go
  /// together.
  void OnEnterBackground() {}
  void OnEnterForeground();
  void Reward();

  void SubscribeToReceiver();
  void UnsubscribeFromReceiver();

  Ref<TextureImage> closeBtn;
  /// While a finger is on the panel.
  core::MovementHold m_hold;
  std::string url;
  std::optional<appshell::RewardModel> data;
};

}  // namespace world
