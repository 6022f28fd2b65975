#pragma once

#include <span>
#include <vector>

#include "engine/ui/ui_element.h"

namespace engine {

/// Along which axes a layout group makes its own rectangle just hold its items.
enum class FitContent { None, Width, Height, Both };

/// The base of what places the active children of its object, each at its own size, late in any frame in which they or
/// it changed. Canvas::UpdateLayout does so at once. It anchors its items to its top left corner.
class LayoutGroup : public UiElement {
 public:
  static constexpr int ORDER = ENGINE_ORDER;
  static void Describe(Fields<LayoutGroup>& fields);

  /// After changing a field, call MarkDirty.
  Vec2 spacing{0};
  /// Left, bottom, right, top.
  Vec4 padding{0};
  /// Where the items sit in room that they do not fill.
  Alignment align;
  FitContent fit = FitContent::None;

  void MarkDirty();
  /// Arranges the dirty groups, inner ones first.
  static void ArrangeDirty();

 protected:
  /// The box of each item, in any coordinates with y up. The block of them is then aligned as a whole.
  virtual std::vector<Rect> Pack(std::span<UiRect* const> items, Vec2 room) const = 0;

 private:
  void Enabled() final { MarkDirty(); }
  void ChildrenChanged() final { MarkDirty(); }
  void Arrange();

  bool m_isDirty = false;
};

}  // namespace engine
