#pragma once

#include <optional>
#include <vector>

#include "core/foundation/singleton.h"
#include "engine/physics/physics.h"

namespace engine {
class Camera;
}

namespace core {

/// Turns the first finger into what the world needs: runs of quick taps, a press that nobody has used yet, and what
/// lies beneath it. Where an operation takes `allowMultipleInputs`, false uses the press up.
class InputManager final : public Singleton<InputManager> {
 public:
  /// Ahead of everything that reads it, and after the cameras.
  static constexpr int ORDER = -100;

  /// A finger went down, is still down, and nobody has used the press.
  bool HasNewInput = false;

  /// Presses less than two seconds apart count 1, 2, 3, 3 and so on.
  int TapCount() const { return m_clickCount; }
  void ResetDoubleTapTimer();
  /// Counts a press.
  void ChechForMulipleTaps();

  bool HasInput() const;
  bool IsTouched() const { return HasInput(); }

  /// The ground or sea under the finger, or else the last point found.
  Vec3 GetInputPositionOnGroundLayer(bool allowMultipleInputs);
  Vec3 GetInputScreenPos(bool allowMultipleInputs);

  /// The nearest T on a collider under the finger.
  template <class T>
  Ref<T> GetClickedOnObject() const {
    const std::optional<Hit> hit = HitOn<T>();
    return hit ? hit->object->template GetComponent<T>() : nullptr;
  }
  template <class T>
  bool HasClickedOn() const {
    return HasNewInput && HitOn<T>();
  }
  /// Zero when there is no T under the finger.
  template <class T>
  Vec3 GetClickedOnPoint() const {
    return HitOn<T>().value_or(Hit{}).point;
  }
  /// As GetInputPositionOnGroundLayer, for a T in place of the ground.
  template <class T>
  Vec3 GetInputPos(bool allowMultipleInputs) {
    return Remember(HitOn<T>(), allowMultipleInputs);
  }

  void Created() override;

 private:
  void Update() override;

  /// The nearest hit under the finger whose object passes the test.
  std::optional<Hit> FirstHit(const std::function<bool(const Object&)>& isWanted) const;
  template <class T>
  std::optional<Hit> HitOn() const {
    return FirstHit([](const Object& object) { return static_cast<bool>(object.GetComponent<T>()); });
  }
  Vec3 Remember(const std::optional<Hit>& hit, bool allowMultipleInputs);

  Ref<Camera> m_mainCamera;
  LayerMask m_walkableLayers;
  float m_lastClickTime = 0;
  int m_clickCount = 0;
  Vec3 m_inputPosGround{0};
};

}  // namespace core
