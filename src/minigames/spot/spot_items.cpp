/*
 * Picks the pictures to be found from the current theme, fills the table's slots with them and
 * counts the finds. SetupItems works in a fixed order: the correct indexes are drawn, the rest
 * become the incorrect ones, and the slots are built from the first group and shown in turn.
 * AppearFoundItem raises the count, which goes back to zero only in ResetImages, so a finished
 * level has to be reset before the next setup.
 */
#include "minigames/spot/spot_items.h"

#include <numeric>

#include "core/foundation/list_extensions.h"
#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "presentation/tweens/tween_animator.h"

namespace minigames {

using presentation::TweenAnimator;

void SpotItems::Describe(Fields<SpotItems>& fields) {
  fields.Required("UIItemsParentTransform", &SpotItems::m_UIItemsParentTransform);
  fields.Required("slotTemplate", &SpotItems::m_slotTemplate);
  fields.Required("themeItems", &SpotItems::m_themeItems);
  fields.Optional("tableTransform", &SpotItems::m_tableTransform);
}

void SpotItems::SetupItems(int spritesCount, std::function<void()> onSetupDone) {
  m_currentTheme = SpotCorrectData::currentTheme;
  const auto entry =
      std::ranges::find_if(m_themeItems, [this](const ThemeItems& items) { return items.theme == m_currentTheme; });
  // A theme without an entry gets an empty picture list, so any positive count stops at the size
  // check below.
  m_currentThemeItems = entry != m_themeItems.end() ? *entry : ThemeItems{.theme = m_currentTheme};
  m_itemSprites = m_currentThemeItems.themeSprites;
  m_itemsToCollect = spritesCount;
  if (m_tableTransform) {
    if (const Ref<TweenAnimator> table = m_tableTransform->GetComponent<TweenAnimator>()) table->PerformTween(SHOW);
  }
  if (std::ssize(m_itemSprites) < spritesCount) {
    Log::Info("ItemSprites list count is not sufficient to start the game. Check {}", Owner().name);
    return;
  }
  SetCorrectItemIndexes(spritesCount);
  SetIncorrectItemIndexes();
  SetupImages();
  StartRoutine(SpawnCorrectItems(std::move(onSetupDone)));
}

void SpotItems::SetCorrectItemIndexes(int count) {
  std::vector<int> indexes(m_itemSprites.size());
  std::iota(indexes.begin(), indexes.end(), 0);
  core::ListExtensions::Shuffle(indexes);
  // Keeping the front of a shuffled list gives picks without repeats: six pictures shuffled to 4,
  // 0, 5, 1, 3, 2 with a count of 2 leave 4 and 0. The count must not exceed the list, or resize
  // would pad it with zeros; SetupItems checks this first.
  indexes.resize(count);
  m_currentCorrectItemsIndexes = std::move(indexes);
}

void SpotItems::SetIncorrectItemIndexes() {
  m_currentIncorrectItemsIndexes.clear();
  for (int i = 0; i < std::ssize(m_itemSprites); ++i) {
    if (std::ranges::find(m_currentCorrectItemsIndexes, i) == m_currentCorrectItemsIndexes.end()) {
      m_currentIncorrectItemsIndexes.push_back(i);
    }
  }
}

void SpotItems::SetupImages() {
  m_images.clear();
  // Images are stored in the order of the correct indexes, so image i shows the picture that
  // GetCorrectSprite(i) returns.
  for (const int index : m_currentCorrectItemsIndexes) {
    const Ref<Object> slot = m_slotTemplate.Instantiate(m_UIItemsParentTransform->Owner());
    // The slot's last image shows the item; those before it are its backing.
    const std::vector<Ref<Image>> images = slot->GetComponentsInChildren<Image>(Search::All);
    if (images.empty()) throw std::invalid_argument("a slot of the table needs an Image for its item");
    images.back()->picture = m_itemSprites[index];
    m_images.push_back(images.back());
  }
}

Routine SpotItems::SpawnCorrectItems(std::function<void()> callback) {
  for (const Ref<Image>& image : m_images) {
    const Ref<TweenAnimator> slot = image->GetComponentInParents<TweenAnimator>(Search::All);
    if (!slot) continue;
    slot->PerformTween(SHOW);
    // The next slot starts after a fifth of this one's tween, so with tweens of 0.5 seconds the
    // slots follow 0.1 seconds apart and overlap.
    co_await Seconds(SLOT_INTERVAL * slot->Preset(SHOW).duration);
  }
  callback();
}

Picture SpotItems::GetCorrectSprite(int spriteIndex) const {
  if (spriteIndex >= std::ssize(m_currentCorrectItemsIndexes) || spriteIndex < 0) {
    Log::Info("SpriteIndex {} >= list.Count {} SpotItems::GetCorrectSprite", spriteIndex,
              m_currentCorrectItemsIndexes.size());
    return {};
  }
  return m_itemSprites[m_currentCorrectItemsIndexes[spriteIndex]];
}

Picture SpotItems::GetRandomIncorrectSprite() const {
  // When every picture is a target there is no wrong one to give, and the caller gets an empty
  // picture.
  if (m_currentIncorrectItemsIndexes.empty()) return {};
  const int pick = Random::Game().Range(0, static_cast<int>(m_currentIncorrectItemsIndexes.size()));
  return m_itemSprites[m_currentIncorrectItemsIndexes[pick]];
}

Ref<Image> SpotItems::GetTargetImageComponent(const Picture& targetSprite) const {
  for (const Ref<Image>& image : m_images) {
    // Slots are matched by picture, so if two show the same one, the first is returned.
    if (image && image->picture == targetSprite) return image;
  }
  return nullptr;
}

void SpotItems::AppearFoundItem(const Picture& sprite) {
  ++m_itemsCollected;
  if (const Ref<Image> image = GetTargetImageComponent(sprite)) {
    if (const Ref<TweenAnimator> slot = image->GetComponentInParents<TweenAnimator>(Search::All)) {
      slot->PerformTween(FOUND);
    }
  }
  // Equality raises the event once, on the find that completes the set. The count rises even when
  // no slot shows the picture.
  if (m_itemsCollected == m_itemsToCollect) OnAllItemsCollected.Raise();
}

Vec3 SpotItems::TableCenterWorldPos() const { return m_UIItemsParentTransform->Owner().Position(); }

void SpotItems::ResetItems(std::function<void(Vec3)> onDone) { StartRoutine(ResetImages(std::move(onDone))); }

Routine SpotItems::ResetImages(std::function<void(Vec3)> onDone) {
  m_itemsCollected = 0;
  const Vec3 centre(m_UIItemsParentTransform->Area().Center(), 0);
  std::vector<Ref<Object>> slots;
  for (const Ref<Image>& image : m_images) {
    if (!image) continue;
    const Ref<TweenAnimator> animator = image->GetComponentInParents<TweenAnimator>(Search::All);
    // The animator sits on the slot or above the image, so using its object clears the backing
    // along with the item.
    Object& slot = animator ? animator->Owner() : image->Owner();
    slots.push_back(slot);
    Tween::Scale(slot, 0, CLEAR_DURATION).Ease(Ease::InBack);
    Tween::MoveLocal(slot, centre, CLEAR_DURATION).Ease(Ease::InBack);
  }
  co_await Seconds(CLEAR_DURATION);
  for (const Ref<Object>& slot : slots) {
    // A slot may have been destroyed elsewhere during the wait.
    if (slot) slot->Destroy();
  }
  // Emptied before the callback, so that a setup started from there keeps its new images.
  m_images.clear();
  onDone(m_UIItemsParentTransform->Owner().ToWorld(centre));
}

}  // namespace minigames
