#pragma once

#include "engine/input/pointer_handlers.h"
#include "presentation/common.h"

namespace engine {
class Sprite;
class WorldText;
}  // namespace engine

namespace presentation {

class TweenAnimator;

/// The floating price of a house. It starts hidden and grey, and tells its house of presses and clicks.
class PriceTag final : public Component, public PressHandler, public ReleaseHandler, public ClickHandler {
 public:
  static void Describe(Fields<PriceTag>& fields);

  Event<> OnPriceClick;
  Event<> OnPricePress;
  /// Even when it has disappeared since the press.
  Event<> OnPriceRelease;

  void SetPrice(int value);
  void SetPriceColor(bool sufficient);
  void Appear();
  void Disappear();
  void DisappearForever();

  void Pressed(const Pointer& pointer) override;
  void Released(const Pointer&) override { OnPriceRelease.Raise(); }
  void Clicked(const Pointer& pointer) override;

 private:
  void Created() override;
  void LateUpdate() override;
  /// Slides the tag so that no edge of the screen cuts it, as a close view would: into the screen while the point
  /// that it hangs over is in view, else out of it.
  void KeepUncut();

  void ShowInternals();
  void HideInternals();
  void ResetToInitPos() { Owner().SetLocalPosition(m_initLocalPos); }

  Ref<TweenAnimator> m_tagAnimator;
  Ref<WorldText> m_textObject;
  Ref<Sprite> m_diamondSpriteObject;
  Color m_sufficientColor;
  Color m_insufficientColor;

  Vec3 m_textInitScale{1};
  Vec3 m_diamondInitScale{1};
  Vec3 m_initLocalPos{0};
  bool m_isDisappeared = false;
  bool m_isLocked = false;
};

}  // namespace presentation
