#pragma once

#include <string_view>

#include "baselib/common.h"

namespace engine {
class Camera;
}

namespace baselib {

/// The argument of a GameViewInputManager's messages. Its points are in the world.
struct TouchEvent {
  static void Describe(Fields<TouchEvent>& fields);

  Vec3 pressPosition{0};
  Vec3 position{0};
  Vec3 delta{0};
  Ref<Object> pressObject;
  Ref<Object> pointerOnObject;
};

/// Sends the messages OnDown, OnMove, OnClick, OnClickNone and OnUp, each with a TouchEvent, for one finger over 2D
/// colliders: to `messageReceiver`, or else to the object under the finger and the one that was pressed.
/// Kept as part of the game's named set, though no scene places it.
class GameViewInputManager final : public Component {
 public:
  static void Describe(Fields<GameViewInputManager>& fields);

  /// Does nothing while the finger is over the UI.
  bool isCheckOnCanvas = true;
  LayerMask layerMask;
  /// The main camera by default.
  Ref<Camera> raycastCamera;
  Ref<Object> messageReceiver;
  /// A press this long, in seconds, is no click.
  float clickDelta = 0.5f;

 private:
  void Started() override;
  void Update() override;

  void Press();
  void Move();
  void Release();
  Vec3 PointerPoint() const;
  Ref<Object> ObjectAt(Vec3 point) const;
  void Send(std::string_view message) const;

  bool m_isTouchDown = false;
  /// When the press began.
  double m_touchTimeDelta = 0;
  TouchEvent m_event;
};

}  // namespace baselib
