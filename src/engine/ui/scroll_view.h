#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/ui/ui_element.h"

namespace engine {

/// What a scroll view does at the ends of its content.
enum class ScrollEdge { Elastic, Clamped, Free };

/// Lets a finger slide a larger rectangle about within its own:
///
///     ScrollView: {content: Items, horizontal: false}
///     ClipArea:
///     TouchArea:
///
/// A child that takes drags itself can pass them on by calling the handlers. Content smaller than the view rests
/// against the side that its pivot is on.
class ScrollView : public UiElement, public DragHandler, public ScrollHandler {
 public:
  static void Describe(Fields<ScrollView>& fields);

  /// May be swapped at any time.
  Ref<UiRect> content;
  bool horizontal = true;
  bool vertical = true;
  ScrollEdge edge = ScrollEdge::Elastic;
  /// About how many seconds it takes to spring back.
  float springTime = 0.1f;
  bool inertia = true;
  /// The share of its speed that is left after a second of gliding.
  float glide = 0.135f;
  /// Units to a notch of the mouse wheel.
  float wheelStep = 120;
  /// Of the content, in units a second.
  Vec2 velocity{0};
  /// With the normalised position, in each frame in which the content moved.
  Event<Vec2> OnMoved;

  /// What the content is seen through: the `viewport` field, or else its own rectangle.
  UiRect& Viewport() const { return m_viewport ? *m_viewport : GetRect(); }
  /// 0 when the content's left or bottom end is in view, 1 at its right or top; beyond those while overstretched.
  Vec2 NormalizedPosition() const;
  /// Each also stops the gliding along its axis.
  void SetHorizontalPosition(float position) { SetNormalized(0, position); }
  void SetVerticalPosition(float position) { SetNormalized(1, position); }
  bool IsDragging() const { return m_finger != nullptr; }

  void DragPossible(const Pointer& pointer) override;
  void DragBegan(const Pointer& pointer) override;
  void Dragged(const Pointer& pointer) override;
  void DragEnded(const Pointer& pointer) override;
  void Scrolled(const Pointer& pointer) override;

 protected:
  /// A subclass that overrides one of these calls it. LateUpdate glides and springs back.
  void Enabled() override;
  void LateUpdate() override;
  void Disabled() override;
  /// After the first layout since it was enabled, and after each that changed the view's or the content's size or the
  /// number of the content's children.
  virtual void LayoutFinished() {}

 private:
  struct Shape {
    Vec2 viewSize;
    Vec2 contentSize;
    int childCount;

    bool operator==(const Shape&) const = default;
  };

  void NoticeLayout();
  void SetNormalized(int axis, float position);
  void Coast();
  /// The content in the viewport's coordinates, grown to at least the viewport's size.
  Rect ContentArea() const;
  /// The move that would close the gap at the view's edges if the content were first moved by `shift`.
  Vec2 Overrun(Vec2 shift = Vec2(0)) const;
  void MoveContentTo(Vec2 position);

  Ref<UiRect> m_viewport;
  const Pointer* m_finger = nullptr;
  Vec2 m_dragStart{0};
  Vec2 m_contentStart{0};
  Vec2 m_lastPosition{0};
  std::optional<Shape> m_shape;
};

}  // namespace engine
