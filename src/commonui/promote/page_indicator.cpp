/*
 * Draws a centred row of dots and marks the current page's dot. Build lays the dots out and
 * ShowPage moves the mark; a tap goes the other way, through OnDotTapped to the IPage set
 * beforehand. ShowPage and the taps go by a dot's place among the owner's children, so that order
 * has to match the pages.
 */
#include "commonui/promote/page_indicator.h"

#include "baselib/events/event_trigger_listener.h"
#include "commonui/promote/i_page.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"

namespace commonui {

void PageIndicator::Describe(Fields<PageIndicator>& fields) {
  fields.Optional("defaultState", &PageIndicator::defaultState);
  fields.Optional("selectedState", &PageIndicator::selectedState);
  fields.Optional("interactive", &PageIndicator::interactive);
  fields.Optional("space", &PageIndicator::space);
  fields.Optional("material", &PageIndicator::material);
}

void PageIndicator::Build(int count) {
  if (std::ssize(children) == count) return;
  if (!defaultState || !selectedState) return;
  m_PageItemWidth = defaultState.Size().x;
  m_PageItemHeight = defaultState.Size().y;
  const float step = m_PageItemWidth + space;
  for (int i = 0; i < count; ++i) {
    // A slot whose dot no longer exists gets a new one in the same place.
    const bool isNew = i >= std::ssize(children) || !children[i];
    Image& dot = isNew ? Object::Create("PageItem", Owner()).AddComponent<Image>() : *children[i];
    if (interactive) {
      baselib::EventTriggerListener::Get(dot.Owner()).OnClick.Add(this, &PageIndicator::OnDotTapped);
    }
    dot.picture = i == m_prevPage ? selectedState : defaultState;
    if (material) dot.material = material;
    dot.Owner().SetParent(Owner(), Keep::Local);
    dot.Owner().name = "PageItem";
    dot.Owner().SetLocalScale(1);
    UiRect& rect = dot.GetRect();
    rect.SetSize({m_PageItemWidth, m_PageItemHeight});
    // Centres the row on 0: with dots 20 wide, a gap of 16 and three pages, step is 36 and the
    // dots stand at -36, 0 and 36.
    rect.SetAnchoredPosition({step * static_cast<float>(i) - step * static_cast<float>(count - 1) / 2, 0});
    if (i >= std::ssize(children)) {
      children.emplace_back(dot);
    } else {
      children[i] = dot;
    }
  }
}

void PageIndicator::ShowPage(int pageIndex) {
  if (pageIndex == m_prevPage) return;
  const auto dotAt = [this](int index) -> Ref<Image> {
    if (index < 0 || index >= Owner().ChildCount()) return nullptr;
    return Owner().Child(index).GetComponent<Image>();
  };
  const Ref<Image> previous = dotAt(m_prevPage);
  const Ref<Image> current = dotAt(pageIndex);
  // Unless both dots are found nothing changes, m_prevPage included, so the index still names the
  // marked dot.
  if (!previous || !current) return;
  previous->picture = defaultState;
  current->picture = selectedState;
  m_prevPage = pageIndex;
}

void PageIndicator::OnDotTapped(Object& dot, const Pointer& /*pointer*/) {
  if (m_IPage && Input::TouchCount() <= 1) m_IPage->ShowPage(dot.SiblingIndex());
}

}  // namespace commonui
