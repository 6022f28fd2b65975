#pragma once

#include "engine/input/pointer_handlers.h"
#include "presentation/common.h"

namespace engine {
class ScrollView;
}

namespace presentation {

enum class MoveDirection { Left, Up, Right, Down };

/// An arrow that scrolls a list while it is held, gathering speed and then running out.
/// Kept as part of the game's named set, though no scene places it.
class ScrollRectButton final : public Component, public PressHandler, public ReleaseHandler {
 public:
  static void Describe(Fields<ScrollRectButton>& fields);

  /// Empty by design: the button keeps no log.
  void ClearLog() {}

  void Pressed(const Pointer& pointer) override;
  void Released(const Pointer& pointer) override;

 private:
  void Created() override { m_initScale = Owner().LocalScale(); }
  void Update() override;

  Ref<ScrollView> m_scrollRect;
  MoveDirection m_moveDir = MoveDirection::Left;

  bool m_isScrolling = false;
  /// In items a second.
  float m_currentVel = 0;
  Vec3 m_initScale{1};
};

}  // namespace presentation
