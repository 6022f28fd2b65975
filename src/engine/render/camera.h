#pragma once

#include <optional>
#include <vector>

#include "engine/render/frustum.h"
#include "engine/scene/component.h"

namespace engine {

/// What a camera does with the picture that earlier cameras drew.
enum class ClearMode { Color, Keep };

/// Looks along its object's +z and draws the renderers that it sees over the whole screen. A screen or viewport point's
/// z is its distance in front of the camera, in world units; viewport points run from 0 to 1, bottom left first.
class Camera final : public Component {
 public:
  static constexpr int ORDER = ENGINE_ORDER;
  static void Describe(Fields<Camera>& fields);

  /// The first camera in use that has `isMain`; known from the first Created hook on.
  static Ref<Camera> Main();
  /// Those enabled on active objects, in drawing order.
  static std::vector<Ref<Camera>> InUse();

  bool isOrthographic = false;
  /// Half the height of an orthographic view.
  float orthographicSize = 5;
  /// Above 0, the fewest world units across an orthographic view: a narrower screen sees more above and below rather
  /// than lose the sides.
  float minimumWidth = 0;
  /// Vertical, in degrees.
  float fieldOfView = 35;
  float nearClip = 0.3f;
  float farClip = 1000;
  /// A higher one is drawn later.
  float depth = 0;
  ClearMode clear = ClearMode::Color;
  Color background = BLACK;
  LayerMask cullingMask;
  bool isMain = true;

  /// Width over height: the screen's.
  float Aspect() const;
  /// The width and height of the view, in world units, at a distance in front.
  Vec2 ViewSizeAt(float distance) const;
  /// From the world to clip space, for a target of this aspect.
  Mat4 WorldToClip(float aspect) const;
  Frustum ViewFrustum() const { return Frustum(WorldToClip(Aspect())); }

  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;
  /// Starts on the near plane.
  Ray ScreenToRay(Vec2 pixel) const;
  /// The screen's rectangle round a box in the world; none when any of it is behind the camera.
  std::optional<Rect> BoundsOnScreen(const Bounds& box) const;

 private:
  /// Half the height of the orthographic view on a screen of this aspect.
  float OrthographicHalfHeight(float aspect) const;

  void Created() override;
  void Destroyed() override;
};

}  // namespace engine
