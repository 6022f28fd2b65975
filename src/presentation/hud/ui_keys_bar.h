#pragma once

#include "core/foundation/mono_singleton.h"
#include "presentation/hud/currency_bar.h"

namespace presentation {

/// Shows the wallet's keys. It starts hidden and latched, since only the tutorial has a use for one.
class UIKeysBar final : public core::MonoSingleton<UIKeysBar>, public CurrencyBar {
 public:
  static constexpr const char* PLAY_COLLECTED = "levelBarKey_Collected";

  UIKeysBar() : CurrencyBar(*this, PLAY_COLLECTED) {}

  void SetKeyBarText(int number) { SetText(number); }

  void Created() override;
  /// Unlike other such singletons, it can still be made on request after one has been destroyed.
  void Destroyed() override {}

 private:
  void Enabled() override;
  void Started() override { Begin(); }
  int Balance() const override;
};

}  // namespace presentation
