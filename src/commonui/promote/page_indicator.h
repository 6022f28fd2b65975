#pragma once

#include <vector>

#include "commonui/common.h"
#include "engine/render/material.h"
#include "engine/render/picture.h"
#include "engine/ui/ui_element.h"

namespace engine {
class Image;
struct Pointer;
}  // namespace engine

namespace commonui {

class IPage;

/// A row of dots, one a page, the current one drawn with a picture of its own; a tap on a dot turns to its page.
///
///     PageIndicator: {defaultState: ui/promote/dot, selectedState: ui/promote/dot_on, space: 16}
class PageIndicator final : public UiElement {
 public:
  static void Describe(Fields<PageIndicator>& fields);

  Picture defaultState;
  Picture selectedState;
  bool interactive = true;
  /// The gap between dots.
  float space = 0;
  Material material;

  void iPage(Ref<IPage> page) { m_IPage = page; }
  /// Makes or reuses that many dots, centred in a row; their size is the dot picture's.
  void Build(int count);
  void ShowPage(int pageIndex);

  const std::vector<Ref<Image>>& Dots() const { return children; }

 private:
  void OnDotTapped(Object& dot, const Pointer& pointer);

  float m_PageItemWidth = 0;
  float m_PageItemHeight = 0;
  int m_prevPage = 0;
  std::vector<Ref<Image>> children;
  Ref<IPage> m_IPage;
};

}  // namespace commonui
