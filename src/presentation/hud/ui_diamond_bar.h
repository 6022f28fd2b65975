#pragma once

#include "core/foundation/mono_singleton.h"
#include "presentation/hud/currency_bar.h"

namespace presentation {

/// Shows the wallet's diamonds at the top middle of the HUD.
class UIDiamondBar final : public core::MonoSingleton<UIDiamondBar>, public CurrencyBar {
 public:
  static constexpr const char* PLAY_COLLECTED = "levelBarDiamond_Collected";

  UIDiamondBar() : CurrencyBar(*this, PLAY_COLLECTED) {}

  void ShowInCenter();
  void SetDiamondsBarText(int number) { SetText(number); }

  void Created() override;

 private:
  void Enabled() override;
  void Started() override { Begin(); }
  int Balance() const override;
};

}  // namespace presentation
