#pragma once

#include <memory>
#include <vector>

#include "core/foundation/singleton.h"
#include "core/saves/island/island.h"
#include "home/common.h"

namespace core {
struct HomeGiftBoxData;
}  // namespace core

namespace home {

class GiftBoxOverlay;
class HomeGiftBox;
class HomeGiftsAreaSorter;

/// Keeps the home island's gift boxes: it sets out the saved ones, unloads the carried ones, and has them opened.
class HomeGiftsManager final : public core::Singleton<HomeGiftsManager> {
 public:
  using Record = std::shared_ptr<core::HomeGiftBoxData>;

  static void Describe(Fields<HomeGiftsManager>& fields);

  /// Whether the boxes answer taps. These do nothing in a scene without the manager.
  static void DisableInputEvents();
  static void EnableInputEvents();
  void DisableClicking() { SetCanClick(false); }
  void EnableClicking() { SetCanClick(true); }

  /// Delivers the boxes that are in the basket.
  void CheckBackpack() { StartRoutine(SkipFrameBeforeAccessingItemsBag()); }
  /// Takes a slot in that island's area. Without one it is the origin.
  Vec3 GetSpawnPositionForGiftBox(core::Island targetIsland);
  void AnimateGiftBoxDelivery(const Record& record, Vec3 posInItemBag);
  void ConfirmClaim(Record target);
  void EraseGiftBoxData(Record target);

 private:
  void Started() override;

  void LoadBoxesData();
  void InitializeLoadedBoxes();
  Routine SkipFrameBeforeAccessingItemsBag();
  HomeGiftBox& PlaceBox(const Record& record, Vec3 position);
  void SetCanClick(bool canClick);

  std::vector<Ref<HomeGiftsAreaSorter>> m_giftAreas;
  Ref<GiftBoxOverlay> m_overlay;
  Template<HomeGiftBox> m_giftBoxPrefab;

  std::vector<Ref<HomeGiftBox>> m_availableBoxes;
};

}  // namespace home
