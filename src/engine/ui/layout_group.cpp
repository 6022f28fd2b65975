/*
 * Queues changed groups in a shared list, which ArrangeDirty works through in rounds, deepest
 * groups first. Arranging a group gathers its items, has the subclass's Pack place their boxes,
 * fits the group's own rectangle if asked, and aligns the block of boxes within the padding.
 * Groups that this marks dirty again wait for the next round.
 */
#include "engine/ui/layout_group.h"

namespace engine {
namespace {

/// Groups whose sizes depend on each other settle within a few rounds; those that never do go on next frame.
constexpr int MAX_ROUNDS = 8;
constexpr Vec2 TOP_LEFT{0, 1};

std::vector<Ref<LayoutGroup>>& DirtyGroups() {
  static std::vector<Ref<LayoutGroup>> groups;
  return groups;
}

int Depth(const Ref<LayoutGroup>& group) {
  int depth = 0;
  for (Ref<Object> level = group->Owner(); level; level = level->Parent()) ++depth;
  return depth;
}

std::vector<UiRect*> ItemsOf(const Object& parent) {
  std::vector<UiRect*> items;
  for (const Object* child : parent.Children()) {
    const Ref<UiRect> rect = child->GetComponent<UiRect>();
    if (rect && child->IsActive() && !rect->ignoresLayout) items.push_back(rect.Get());
  }
  return items;
}

Rect Around(const std::vector<Rect>& boxes) {
  // Starts from the first box, not from the origin, so that a block lying elsewhere is not
  // stretched to reach it.
  Rect block = boxes.empty() ? Rect{} : boxes.front();
  for (const Rect& box : boxes) block = {glm::min(block.min, box.min), glm::max(block.max, box.max)};
  return block;
}

}  // namespace

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
  fields.Optional("spacing", &LayoutGroup::spacing);
  fields.Optional("padding", &LayoutGroup::padding);
  fields.Optional("align", &LayoutGroup::align);
  fields.Optional("fit", &LayoutGroup::fit);
}

void LayoutGroup::MarkDirty() {
  // The flag keeps a group from being queued twice.
  if (!std::exchange(m_isDirty, true)) DirtyGroups().emplace_back(this);
}

void LayoutGroup::ArrangeDirty() {
  for (int round = 0; round < MAX_ROUNDS && !DirtyGroups().empty(); ++round) {
    // The list is emptied before the work, so that MarkDirty can add to it during the loop.
    std::vector<Ref<LayoutGroup>> groups = std::exchange(DirtyGroups(), {});
    std::erase(groups, nullptr);
    std::ranges::stable_sort(groups, std::greater(), Depth);
    for (const Ref<LayoutGroup>& group : groups) {
      // Cleared before arranging, so that a change made meanwhile queues the group again.
      group->m_isDirty = false;
      if (group->IsEnabled() && group->Owner().IsActive()) group->Arrange();
    }
  }
}

void LayoutGroup::Arrange() {
  UiRect& rect = GetRect();
  const Vec2 lowPadding(padding.x, padding.y);
  const Vec2 bothPaddings = lowPadding + Vec2(padding.z, padding.w);
  const std::vector<UiRect*> items = ItemsOf(Owner());
  const std::vector<Rect> boxes = Pack(items, rect.Size() - bothPaddings);
  const Rect block = Around(boxes);

  const glm::bvec2 isFitted(fit == FitContent::Width || fit == FitContent::Both,
                            fit == FitContent::Height || fit == FitContent::Both);
  if (glm::any(isFitted)) rect.SetSize(glm::mix(rect.Size(), block.Size() + bothPaddings, isFitted));

  // Measured after fitting: a fitted axis has nothing spare, so align does nothing there.
  const Vec2 spare = rect.Size() - bothPaddings - block.Size();
  // In height, with a rectangle of 50, padding of 10 all round, a block from -30 to 0 and a share
  // of 1: 10 + 0 + 30 - 50 = -10, which puts the block's top 10 below the top left anchor.
  const Vec2 shift = lowPadding + spare * align.share - block.min - rect.Size() * TOP_LEFT;
  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i]->SetAnchor(TOP_LEFT);
    items[i]->SetOwnSize(boxes[i].Size());
    items[i]->SetAnchoredPosition(boxes[i].min + boxes[i].Size() * items[i]->Pivot() + shift);
  }
}

}  // namespace engine
