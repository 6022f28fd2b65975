#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/anchor.h"

namespace engine {

/// An object's rectangle in a canvas, held to the rectangle of its nearest ancestor that has one. Every UI component
/// brings one along, so a scene writes it only to change something:
///
///     position: [160, -160]                    # in a scene, this counts from the anchor
///     UiRect: {anchor: top-left, size: 220}    # also pivot: left, margin: 20 or [left, bottom, right, top]
///
/// Without `size` it is as large as its picture. With neither size, picture nor anchor it fills its parent. Along an
/// axis that stretches, `size` is added to the stretch. Changes reach all descendants inside the call.
class UiRect final : public Component {
 public:
  static constexpr int ORDER = ENGINE_ORDER;
  static void Describe(Fields<UiRect>& fields);

  /// Layout groups leave it where it is.
  bool ignoresLayout = false;

  /// Its pivot's offset from its anchor. This and the object's local position are one truth: set either.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  /// In its own coordinates, whose origin is the pivot.
  const Rect& Area() const { return m_area; }
  Vec2 Size() const { return m_area.Size(); }
  float Width() const { return m_area.Width(); }
  float Height() const { return m_area.Height(); }
  /// One that fills its parent only for want of anything better is anchored to the centre by this.
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetSize({width, Height()}); }
  void SetHeight(float height) { SetSize({Width(), height}); }
  /// Its size less what its anchors span: what scenes write as `size`.
  Vec2 OwnSize() const { return m_size.value_or(Vec2(0)); }
  void SetOwnSize(Vec2 size);

  /// These keep the anchored position and the own size, so the rectangle moves.
  const Rect& Anchors() const { return m_anchor.span; }
  void SetAnchors(const Rect& span);
  void SetAnchor(Vec2 point) { SetAnchors({point, point}); }
  Vec2 Pivot() const { return m_pivot.share; }
  void SetPivot(Vec2 pivot);
  /// Makes it cover its parent exactly.
  void FillParent();

  /// None at the top of a canvas.
  Ref<UiRect> ParentRect() const;
  /// Bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> WorldCorners() const;
  /// The pixels that it covers, from the bottom left; none outside a canvas.
  std::optional<Rect> ScreenRect() const;
  /// The point of its plane under a pixel, in its own coordinates; none outside a canvas or at scale 0.
  std::optional<Vec2> ScreenToLocal(Vec2 pixel) const;
  /// Where a ray's line meets its plane, in its own coordinates.
  std::optional<Vec2> RayToLocal(const Ray& ray) const;

 private:
  void Loaded() override;
  void Created() override;
  void Enabled() override;
  void Disabled() override;
  void ParentChanged() override;
  void ChildrenChanged() override;

  void SettleDefaults();
  /// What its anchors span, in the parent's coordinates.
  Rect AnchoredSpan() const;
  Vec2 AnchorOrigin() const;
  void Place(Vec2 anchoredPosition);
  static void PlaceBeneath(const Object& parent);
  void DisturbParentLayout() const;

  Anchor m_anchor;
  Alignment m_pivot;
  std::optional<Vec2> m_size;
  Vec4 m_margin{0};

  Rect m_area;
  /// The last anchored position set and the local position that it gave, so that it reads back without rounding.
  Vec2 m_position{0};
  std::optional<Vec2> m_placedAt;
};

}  // namespace engine
