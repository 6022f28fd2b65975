#pragma once

#include <functional>
#include <vector>

#include "engine/render/picture.h"
#include "minigames/common.h"
#include "minigames/spot/theme_items.h"

namespace engine {
class Image;
class UiRect;
}  // namespace engine

namespace presentation {
class TweenAnimator;
}

namespace minigames {

/// The table of the spot game: it picks a level's targets from the theme's items, shows them in slots, marks each as
/// found when its item lands and clears itself when the level is over.
class SpotItems final : public Component {
 public:
  static void Describe(Fields<SpotItems>& fields);

  Event<> OnAllItemsCollected;

  /// Calls back once every slot has come up; never when the theme has too few items.
  void SetupItems(int spritesCount, std::function<void()> onSetupDone);
  /// Clears the slots away and calls back with the centre that they went to.
  void ResetItems(std::function<void(Vec3)> onDone);
  void AppearFoundItem(const Picture& sprite);
  Ref<Image> GetTargetImageComponent(const Picture& targetSprite) const;
  Picture GetCorrectSprite(int spriteIndex) const;
  Picture GetRandomIncorrectSprite() const;
  Vec3 TableCenterWorldPos() const;

  const std::vector<Ref<Image>>& Images() const { return m_images; }
  int ItemsToCollect() const { return m_itemsToCollect; }
  int ItemsCollected() const { return m_itemsCollected; }

 private:
  enum Preset { SHOW, FOUND };
  static constexpr float SLOT_INTERVAL = 0.2f;
  static constexpr float CLEAR_DURATION = 0.7f;

  void SetCorrectItemIndexes(int count);
  void SetIncorrectItemIndexes();
  void SetupImages();
  Routine SpawnCorrectItems(std::function<void()> callback);
  Routine ResetImages(std::function<void(Vec3)> onDone);

  Ref<UiRect> m_UIItemsParentTransform;
  Template<> m_slotTemplate;
  std::vector<ThemeItems> m_themeItems;
  Ref<UiRect> m_tableTransform;

  std::vector<Picture> m_itemSprites;
  ThemeItems m_currentThemeItems;
  SpotMinigameTheme m_currentTheme = SpotMinigameTheme::Jungle;
  std::vector<int> m_currentCorrectItemsIndexes;
  std::vector<int> m_currentIncorrectItemsIndexes;
  std::vector<Ref<Image>> m_images;
  int m_itemsToCollect = 0;
  int m_itemsCollected = 0;
};

}  // namespace minigames
