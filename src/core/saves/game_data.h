#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/saves/character/carrying_items_data.h"
#include "core/saves/character/character_dress_up_data.h"
#include "core/saves/character/daily_bonus_data.h"
#include "core/saves/character/player_data.h"
#include "core/saves/clothes/clothing_category.h"
#include "core/saves/clothes/dress_up_category_data.h"
#include "core/saves/home/home_island_data.h"
#include "core/saves/island/island_data.h"
#include "core/saves/progress/home_area_access_state.h"
#include "core/saves/wallet/wallet_data.h"

namespace core {

/// The only door to saved state. Its first use loads every file. From then on callers share the records, change them in
/// memory and call the matching Save: nothing is written by itself, except where an operation says so.
class GameData {
 public:
  /// Whoever keeps the wallet's record must fetch it again.
  static inline Event<> OnWalletDataReplaced;

  /// Reads every record from another folder as a start of the game reads its own, with the mends of that load, and
  /// calls look while those records stand in for the game's: for a tool that judges saves as the game will hold them.
  /// The read writes in that folder as a start does, so it is best a copy.
  static void ReadApart(const std::filesystem::path& folder, const std::function<void()>& look);

  static void SaveAll();
  /// Writes the wallet too.
  static void SaveCharacter();
  static void SaveHomeIsland();
  static void SaveIsland(Island targetIsland);
  static void SaveAllIslands();
  static void SaveDressUp();
  static void SaveAchievements();

  /// Spares the wallet, and saves everything. The other resets change memory only.
  static void ResetAll();
  static void ResetCharacter();
  static void ResetHome();
  static void ResetIsland(Island targetIsland);
  static void ResetAllIslands();
  static void ResetClothes();
  static void ResetAchievements();

  static std::shared_ptr<PlayerData> GetPlayerData();
  static void SetPlayerData(std::shared_ptr<PlayerData> targetData);
  static std::shared_ptr<CarryingItemsData> GetCarryingItemsData();
  static void SetCarryingItemsData(std::shared_ptr<CarryingItemsData> targetData);
  /// Null when no such egg is carried.
  static std::shared_ptr<PortableItemData_Egg> GetCarryingEggData(std::string_view skinName);
  static std::shared_ptr<CharacterDressUpData> GetDressUpData();
  static void SetDressUpData(std::shared_ptr<CharacterDressUpData> targetData);
  /// Saves the character, unless item 0 takes something off.
  static void AddCharacterDressUpData(int mixedCategoryIndex, int standaloneCatIndex, int itemIndex);
  static std::shared_ptr<DailyBonusData> GetDailyBonusData();
  static void SetDailyBonusData(std::shared_ptr<DailyBonusData> dailyBonusData);

  static std::shared_ptr<WalletData> GetWalletData();
  static void SetWalletData(std::shared_ptr<WalletData> targetData);

  static HomeIslandData& GetHomeIslandData();
  /// Null when there is none.
  static std::shared_ptr<HouseData> GetHouseData(int houseID);
  static void SetHouseData(std::shared_ptr<HouseData> targetData);
  /// For a skin that no house holds, a new resident that is stored nowhere.
  static std::shared_ptr<ResidentData> GetResidentData(const std::string& skinName);
  /// Whether the creature is in a house or a robot, carried as an egg or in a gift, or in a gift at home: the place
  /// that it came from has given it.
  static bool IsCreatureHeld(std::string_view skinName);
  static int GetHatchedBabiesCount();
  static int GetFullyUpgradedHousesCount();
  static bool WasHomeVisitedBefore();
  static void SetHomeVisited();
  static bool WasInitialDiamondCollected();
  static void InitialDiamondCollected();
  static bool WasInitialGiftCollected(HomeType type);
  static void InitialGiftCollected(HomeType type);

  /// The live list.
  static const RecordList<HomeGiftBoxData>& GetHomeIslandBoxes();
  static std::shared_ptr<HomeGiftBoxData> CreateHomeGiftBoxData(std::shared_ptr<IslandGiftData> data, Vec3 pos);
  static void SetHomeGiftBoxData(std::shared_ptr<HomeGiftBoxData> data);
  static void RemoveHomeGiftBoxData(const HomeGiftBoxData& data);

  /// Null for Home.
  static std::shared_ptr<IslandData> GetIslandData(Island targetIsland);
  static void SetIslandData(const IslandData& targetData);
  static void SetActivityData(Island island, IslandZoneId islandZone, const IslandActivityData& targetData);
  static void SetSideActivityData(Island island, IslandZoneId islandZone, const IslandSideActivityData& targetData);
  static void IncrementGiftBoxesFoundOnIsland(Island targetIsland, int giftIndex);
  static int GetUnlockedEntrancesPriceSum();

  /// Null when there is none.
  static std::shared_ptr<DressUpCategoryData> TryGetDressUpCategoryData(ClothingCategory categoryIndex);
  static void SetCategoryData(std::shared_ptr<DressUpCategoryData> categoryData);
  static void SetAdLockData(int categoryIndex, int itemIndex, bool isLocked);
  /// Saves the clothes.
  static void SetBoxLockData(int categoryIndex, int itemIndex, bool isLocked);
  static void ResetNewConditionsForClothes();

  static bool IsTutorialCompleted();
  static void SetTutorialCompleted(bool isCompleted);
  static bool AllHatchedIsReported();
  static void SetAllHatchedIsReported(bool isReported);
  static bool AllUpgradedIsReported();
  static void SetAllUpgradedIsReported(bool isReported);
  static bool AllCompletedIsReported();
  static void SetAllCompletedIsReported(bool isReported);
  static HomeAreaAccessState HomeDesertAreaState();
  static void SetHomeDesertAreaState(HomeAreaAccessState state);
  static HomeAreaAccessState HomeIceAreaState();
  static void SetHomeIceAreaState(HomeAreaAccessState state);
  static HomeAreaAccessState HomeFairytaleAreaState();
  static void SetHomeFairytaleAreaState(HomeAreaAccessState state);
  static HomeAreaAccessState HomeDesertIceAreaState();
  static void SetHomeDesertIceAreaState(HomeAreaAccessState state);
};

}  // namespace core
