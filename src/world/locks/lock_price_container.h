#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/physics/contact_handlers.h"
#include "world/common.h"

namespace engine {
class WorldText;
}

namespace world {

/// A price in keys that floats in the world and reports taps. Its object's tween preset 0 shows it, and 1 hides it.
class LockPriceContainer final : public Component,
                                 public ClickHandler,
                                 public PressHandler,
                                 public ReleaseHandler,
                                 public TriggerHandler {
 public:
  static void Describe(Fields<LockPriceContainer>& fields);

  Event<> OnContainerClicked;
  Event<> OnContainerPressed;
  Event<> OnContainerReleased;

  void SetPrice(float targetPrice);
  void ShowPriceTag() const;
  /// Unless it is always visible.
  void TryHidePriceTag() const;
  /// The callback stays for later hidings too.
  void HidePriceTag(Callback callback = {}) const;

 private:
  void Created() override;
  void Clicked(const Pointer&) override { OnContainerClicked.Raise(); }
  void Pressed(const Pointer&) override { OnContainerPressed.Raise(); }
  void Released(const Pointer&) override { OnContainerReleased.Raise(); }
  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider&) override { TryHidePriceTag(); }

  Ref<WorldText> m_priceText;
  /// Otherwise it shows only while something touches its trigger.
  bool m_alwaysVisible = true;
};

}  // namespace world
