#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/render/picture.h"
#include "tutorial/common.h"

namespace engine {
class Sprite;
}

namespace tutorial {

/// The thought over the baby's head in the first run: love, hunger, the wish to grow, or a face to match. It swells in,
/// pulses while it shows, and hides by itself unless it was shown for good.
class TutorialMindBubble final : public Component, public ClickHandler {
 public:
  static constexpr float m_showHideDuration = 0.5f;
  /// As `hideAfter`: it stays until hidden.
  static constexpr float NEVER = -1;

  static void Describe(Fields<TutorialMindBubble>& fields);

  Event<> OnClicked;

  void Initialize();
  void Show(float hideAfter);
  /// With destroyAfterHide the bubble's object goes once it has shrunk away.
  void Hide(bool destroyAfterHide);
  void SetLove();
  void SetHungry();
  void SetGrow();
  void SetFaceHint();

  bool IsShowing() const { return m_isShowing; }
  Picture IconPicture() const;

 private:
  void Update() override;
  void Clicked(const Pointer& pointer) override;
  void SetIcon(const Picture& picture);
  void StartPulsating();

  Ref<Sprite> icon;
  Picture love;
  Picture hungry;
  Picture grow;
  Picture faceHint;
  Template<> tapFX;
  float m_hideTimer = 0;
  bool m_isShowing = false;
  bool m_neverHide = true;
};

}  // namespace tutorial
