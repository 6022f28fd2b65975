#pragma once

#include "core/input/movement_hold.h"
#include "engine/input/pointer_handlers.h"
#include "presentation/common.h"

namespace presentation {

/// The "+" on a currency bar. It opens nothing: it only pulses, and keeps the tap from walking the creature.
class CurrencyAddButton : public Component, public PressHandler, public ReleaseHandler, public ClickHandler {
 public:
  /// Its bar sets this.
  bool isEnabled = true;

  void Pressed(const Pointer& pointer) override;
  void Released(const Pointer& pointer) override;
  void Clicked(const Pointer& pointer) override;

 private:
  void Started() override { m_initScale = Owner().LocalScale(); }

  Vec3 m_initScale{1};
  /// While a finger is on it.
  core::MovementHold m_hold;
};

/// The "+" on the diamond bar.
class UIDiamondAddBtn final : public CurrencyAddButton {};

/// The "+" on the key bar.
class UIKeyAddBtn final : public CurrencyAddButton {};

}  // namespace presentation
