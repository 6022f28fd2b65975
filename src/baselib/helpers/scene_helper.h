#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "baselib/common.h"

namespace engine {
class MeshCollider;
}

namespace baselib {

/// Odds and ends for scenes: finding and placing objects, plane geometry, quick arithmetic and hues.
class SceneHelper {
 public:
  /// Among the direct children.
  static Ref<Object> FindSceneObjectByName(Ref<Object> parent, std::string_view name);
  /// The direct children first, then the same search beneath each in turn.
  static Ref<Object> FindSceneObjectByNameInAllChildren(Ref<Object> parent, std::string_view name);
  template <class T>
  static Ref<T> FindComponent(Ref<Object> go, std::string_view name) {
    const Ref<Object> found = FindSceneObjectByNameInAllChildren(go, name);
    return found ? found->GetComponent<T>() : nullptr;
  }

  /// None when there is no such template.
  static Ref<Object> InstantiateTemplate(std::string_view templateFullpath, Ref<Object> parent = nullptr);
  static Ref<Object> InstantiateTemplate(std::string_view templateFullpath, Vec3 pos, Quat rotation,
                                         Ref<Object> parent);
  static Ref<Object> InstantiateDump(std::string_view templateFullPath, Ref<Object> parent);
  /// Puts the child exactly on its new parent.
  static Object& AddChild(Object& parent, Object& child, bool layerFollowParent);

  /// The box round the meshes and rigs of an object and its active descendants; those with neither count as a point.
  static Bounds CalcGamaObjectBoundsInWorld(const Object& go);
  /// An unknown name sets the last bit.
  static LayerMask CalcLayer(const std::vector<std::string>& layers);
  static void SetAllRenderersLayer(Object& go, std::string_view layerName);
  static void SetShader(Object& go, std::string_view shader);
  /// Replaces the mesh colliders on and beneath the target by one.
  static MeshCollider& CombineMeshCollidersToTarget(Object& target, bool destroyRigidbody);

  /// Degrees, positive counter-clockwise; in space, on x and z.
  static float CalcIncludedAngle(Vec2 from, Vec2 to);
  static float CalcIncludedAngle(Vec3 from, Vec3 to);
  /// The nearest point of a segment and its distance; false when the point lies at or before its start or past its end.
  static bool ClosestPointOnLine(Vec2 linePt1, Vec2 linePt2, Vec2 point, Vec2& retPoint, float& d);
  static bool IsPointInPoly(Vec2 testPoint, std::span<const Vec2> poly);
  /// Zero on the line; the sign tells the side.
  static float IsPointOnLine(Vec2 p, Vec2 start, Vec2 end);
  /// Where the lines p1-p2 and p3-p4 cross; not finite when they are parallel.
  static Vec2 CalcLineIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);
  /// One pass that drops each corner whose triangle's doubled area is below `optimization`.
  static std::vector<Vec2> OptimizePolygon(std::span<const Vec2> inpoints, float optimization);

  /// Lets the value past its bounds, ever more slowly, by up to bufferFactor times their range.
  static float Clamp(float value, float min, float max, float bufferFactor, float damping);
  /// In whole degrees, to five decimals.
  static float HighPerformanceSin(float angle);
  static float HighPerformanceCos(float angle) { return HighPerformanceSin(angle + 90); }
  /// Right to about 0.2 %.
  static float Sqrt(float number);

  static Color Hue2RGB(int hue, float alpha);
  static float RGB2Hue(Color color);
};

}  // namespace baselib
