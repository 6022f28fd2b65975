/*
 * Backs the static calls of GameData with a single set of records, loaded as a whole on first use
 * and then shared by reference or shared pointer. Calls reach the set through Loaded(), mostly by
 * way of the short accessors such as Character() and Home(), so whichever comes first triggers the
 * load. Changes stay in memory until a save; saves that must agree across files run inside one
 * Journal::Step. Loading also settles creatures found in two places before the daily bonus looks
 * for its next day. ReadApart swaps the whole set for that of another folder and then puts it
 * back.
 */
#include "core/saves/game_data.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "core/foundation/home_config.h"
#include "core/saves/character/character_data_transition.h"
#include "core/saves/clothes/clothes_data.h"
#include "core/saves/island/islands_data_facade.h"
#include "core/saves/progress/achievement_data.h"
#include "core/saves/wallet/character_wallet_data.h"
#include "engine/storage/folders.h"
#include "engine/storage/journal.h"

namespace core {

namespace {

struct Records {
  HomeIslandData homeIslandData;
  IslandsDataFacade islandsDataFacade;
  CharacterWalletData characterWalletData;
  CharacterData characterData;
  ClothesData clothesData;
  AchievementData achievementsData;
  // Lives with the records and not as a global, so a set read by ReadApart starts with its own
  // flag and the game's flag returns with the game's records.
  bool wasMigrationTried = false;
};

/// Kept in one place for the whole run, as records handed out by reference live on.
std::unique_ptr<Records> records;

/// A creature in two places, as a step of two files that a kill cut short leaves it where its journal could not be
/// read: housed and still an egg in the basket, or a box at home and still carried. It stays where it came furthest: a
/// house (the record of its number, as its plot reads it), then a box at home, then the basket, boxes before eggs. The
/// stale egg or box goes, and the records that changed are saved together.
void SettleCreaturesHeldTwice(Records& loaded) {
  HomeIslandData& home = loaded.homeIslandData;
  CarryingItemsData& basket = *loaded.characterData.carryingItemsData;
  // Skins that already have their place. The passes below run from the furthest place to the
  // least, and the first to claim a skin keeps it.
  std::set<std::string, std::less<>> placed;
  for (const auto& house : home.housesData) {
    const std::string skin = HomeConfig::GetBabySkinName(house->houseID);
    // A house whose resident has not been found claims nothing, so an egg or a box of that
    // creature stays.
    if (!skin.empty() && house->residentData &&
        house->residentData->StoredStatus() != ResidentData::ResidentStatus::NOT_YET_FOUND)
      placed.insert(skin);
  }
  std::vector<std::string> settled;
  // Asking has an effect: the first call for a skin claims it, and a later one reports a stale
  // holder. Ask once for each box or egg, and in the order of the passes. With a creature housed,
  // boxed at home and carried as an egg, the house claims it and the other two are stale, so its
  // skin is listed twice.
  const auto isStale = [&](std::string_view skin) {
    if (placed.emplace(skin).second) return false;
    settled.emplace_back(skin);
    return true;
  };
  const bool isHomeChanged = std::erase_if(home.giftsData, [&](const auto& box) {
                               // GiveEgg is asked first, so that a box without an egg cannot claim
                               // a skin that is merely named in it.
                               return box->boxData->GiveEgg() && isStale(box->boxData->eggSkinName);
                             }) > 0;
  // Divides the list: entries up to here came from home, later ones from the basket. With one of
  // each, this is 1 and the final size 2, so both records are saved.
  const std::size_t homeSettled = settled.size();
  // Walks a copy, as removing from the basket would disturb a loop over its own list. The egg loop
  // does the same.
  for (const auto& box : RecordList<PortableItemData_Box>(basket.boxes)) {
    if (box->boxData->GiveEgg() && isStale(box->boxData->eggSkinName)) basket.RemoveBoxData(box);
  }
  for (const auto& egg : RecordList<PortableItemData_Egg>(basket.eggs)) {
    if (isStale(egg->skinName)) basket.RemoveEggData(egg->skinName);
  }
  if (settled.empty()) return;
  Log::Warning("Held in two places, and now where each came furthest: {}", fmt::join(settled, ", "));
  // Must outlive both saves, so it stays in scope to the end of the function.
  const Journal::Step together;
  if (isHomeChanged) home.SaveToFile();
  if (settled.size() > homeSettled) loaded.characterData.SaveToFile();
}

/// The wallet's read comes back here for the houses and the islands, so the records exist before any of them loads.
Records& Loaded() {
  if (!records) {
    // Set before anything loads: a nested call to Loaded() then skips this block and gets the set
    // as far as it has been read, instead of starting a second load.
    records = std::make_unique<Records>();
    records->homeIslandData.InitializeData();
    records->islandsDataFacade.InitializeIslands();
    records->characterWalletData.InitializeData();
    records->characterData.InitializeData();
    records->clothesData.InitializeData();
    records->achievementsData.InitializeData();
    // Needs both the home and the character, so it follows all the loads. It also precedes the
    // daily bonus, whose callback IsCreatureHeld comes back through Loaded() and should see the
    // settled places.
    SettleCreaturesHeldTwice(*records);
    records->characterData.dailyBonusData->FindUpcomingDay(&GameData::IsCreatureHeld);
  }
  return *records;
}

CharacterData& Character() { return Loaded().characterData; }
HomeIslandData& Home() { return Loaded().homeIslandData; }
IslandsDataFacade& Islands() { return Loaded().islandsDataFacade; }
ClothesData& Clothes() { return Loaded().clothesData; }
AchievementData& Progress() { return Loaded().achievementsData; }

/// Only once a run: in a folder that cannot be written, every save would otherwise bring the old balances back.
void MigrateWallet() {
  // The exchange comes first, so the attempt counts as made whatever follows. A wallet file that
  // exists already wins over the old balances.
  if (std::exchange(Loaded().wasMigrationTried, true) || Loaded().characterWalletData.FileExists()) return;
  if (auto wallet = CharacterDataTransition::ReadWalletData()) GameData::SetWalletData(std::move(wallet));
}

}  // namespace

void GameData::ReadApart(const std::filesystem::path& folder, const std::function<void()>& look) {
  // Puts the game's records back on leaving, also when look throws. Moving them in leaves the
  // global pointer null, which makes Loaded() build a fresh set. That set is destroyed on return,
  // so look must not keep references into it. If the game had loaded nothing yet, null comes back
  // and its next use loads as usual.
  struct Restored {
    std::unique_ptr<Records> own;
    ~Restored() { records = std::move(own); }
  } restored{std::move(records)};
  // Declared after the guard, so it ends first: the folder is the usual one again before the
  // game's records return.
  const Folders::Elsewhere elsewhere(folder);
  // Loads even if look asks for nothing, so the mends of a load happen in any case.
  Loaded();
  look();
}

void GameData::SaveAll() {
  Log::Warning("Used 'SaveAll' method. This might be expensive.");
  // Opened before the first write so that all the saves below fall within it.
  const Journal::Step together;
  SaveCharacter();
  SaveHomeIsland();
  SaveAllIslands();
  SaveDressUp();
  SaveAchievements();
}

void GameData::SaveCharacter() {
  // A pickup changes the balance and the basket at once.
  const Journal::Step together;
  // Has to precede the wallet's save: once that has written a file, the migration would find it
  // and leave the old balances unread.
  MigrateWallet();
  Loaded().characterWalletData.SaveToFile();
  Character().SaveToFile();
}

void GameData::SaveHomeIsland() { Home().SaveToFile(); }
void GameData::SaveIsland(Island targetIsland) { Islands().SaveTargetIslandData(targetIsland); }
void GameData::SaveAllIslands() { Islands().SaveEveryIslandData(); }
void GameData::SaveDressUp() { Clothes().SaveToFile(); }
void GameData::SaveAchievements() { Progress().SaveToFile(); }

void GameData::ResetAll() {
  ResetCharacter();
  ResetHome();
  ResetAllIslands();
  ResetClothes();
  ResetAchievements();
  // Writes the wallet as well, through SaveCharacter, though no reset above touched it.
  SaveAll();
}

void GameData::ResetCharacter() { Character().ResetData(); }
void GameData::ResetHome() { Home().ResetData(); }
void GameData::ResetIsland(Island targetIsland) { Islands().ResetIsland(targetIsland); }
void GameData::ResetAllIslands() { Islands().ResetIslands(); }
void GameData::ResetClothes() { Clothes().ResetData(); }
void GameData::ResetAchievements() { Progress().ResetData(); }

std::shared_ptr<PlayerData> GameData::GetPlayerData() { return Character().playerData; }
// Swaps the record itself, as the similar setters below do. Anyone still holding the earlier
// pointer changes a record that is no longer the character's.
void GameData::SetPlayerData(std::shared_ptr<PlayerData> targetData) { Character().playerData = std::move(targetData); }

std::shared_ptr<CarryingItemsData> GameData::GetCarryingItemsData() { return Character().carryingItemsData; }

// Must not be given null: the egg lookup and IsCreatureHeld use the basket without a check.
void GameData::SetCarryingItemsData(std::shared_ptr<CarryingItemsData> targetData) {
  Character().carryingItemsData = std::move(targetData);
}

std::shared_ptr<PortableItemData_Egg> GameData::GetCarryingEggData(std::string_view skinName) {
  return GetCarryingItemsData()->GetEggData(skinName);
}

std::shared_ptr<CharacterDressUpData> GameData::GetDressUpData() { return Character().dressUpData; }

void GameData::SetDressUpData(std::shared_ptr<CharacterDressUpData> targetData) {
  Character().dressUpData = std::move(targetData);
}

void GameData::AddCharacterDressUpData(int mixedCategoryIndex, int standaloneCatIndex, int itemIndex) {
  GetDressUpData()->AddMixedDressUpData(mixedCategoryIndex, standaloneCatIndex, itemIndex);
}

std::shared_ptr<DailyBonusData> GameData::GetDailyBonusData() { return Character().dailyBonusData; }

void GameData::SetDailyBonusData(std::shared_ptr<DailyBonusData> dailyBonusData) {
  Character().dailyBonusData = std::move(dailyBonusData);
}

std::shared_ptr<WalletData> GameData::GetWalletData() { return Loaded().characterWalletData.walletData; }

void GameData::SetWalletData(std::shared_ptr<WalletData> targetData) {
  Loaded().characterWalletData.walletData = std::move(targetData);
  // Raised after the swap, so a listener that fetches the wallet at once gets the new one. Nothing
  // is written here.
  OnWalletDataReplaced.Raise();
}

HomeIslandData& GameData::GetHomeIslandData() { return Home(); }
std::shared_ptr<HouseData> GameData::GetHouseData(int houseID) { return Home().TryGetHouseData(houseID); }
// For a house already stored, its values are copied into the stored record, so later changes to
// targetData do not reach the save. Fetch the record again with GetHouseData.
void GameData::SetHouseData(std::shared_ptr<HouseData> targetData) { Home().SetHouseData(std::move(targetData)); }

std::shared_ptr<ResidentData> GameData::GetResidentData(const std::string& skinName) {
  return Home().GetResidentData(skinName);
}

bool GameData::IsCreatureHeld(std::string_view skinName) {
  // Finds the resident by its skin, while SettleCreaturesHeldTwice goes by the number of the
  // house. The lookup gives a new resident when no house matches, so there is no null to check.
  if (Home().GetResidentData(std::string(skinName))->StoredStatus() != ResidentData::ResidentStatus::NOT_YET_FOUND)
    return true;
  const CarryingItemsData& basket = *GetCarryingItemsData();
  // Serves the carried boxes and those at home alike, as both keep their gift in boxData.
  const auto holds = [&](const auto& box) { return box->boxData->GiveEgg() && box->boxData->eggSkinName == skinName; };
  return basket.GetEggData(skinName) || std::ranges::any_of(basket.boxes, holds) ||
         std::ranges::any_of(Home().giftsData, holds);
}

int GameData::GetHatchedBabiesCount() { return Home().GetHatchedBabiesCount(); }
int GameData::GetFullyUpgradedHousesCount() { return Home().GetFullyUpgradedHousesCount(); }
bool GameData::WasHomeVisitedBefore() { return Home().visited; }
void GameData::SetHomeVisited() { Home().visited = true; }
bool GameData::WasInitialDiamondCollected() { return Home().initialDiamondCollected; }
void GameData::InitialDiamondCollected() { Home().initialDiamondCollected = true; }
// Any and Jungle have no flag: this stays false for them, even after InitialGiftCollected was
// called.
bool GameData::WasInitialGiftCollected(HomeType type) { return Home().WasInitialGiftCollected(type); }
void GameData::InitialGiftCollected(HomeType type) { Home().InitialGiftCollected(type); }

// Walk a copy if the loop creates or removes boxes.
const RecordList<HomeGiftBoxData>& GameData::GetHomeIslandBoxes() { return Home().giftsData; }

std::shared_ptr<HomeGiftBoxData> GameData::CreateHomeGiftBoxData(std::shared_ptr<IslandGiftData> data, Vec3 pos) {
  // Shortens the wait in data itself: above 300 it becomes 300, otherwise three tenths, cut to a
  // whole number. So 400 gives 300 and 200 gives 60. Passing the same gift again would shorten it
  // again, from 60 to 18.
  return Home().CreateHomeGiftBoxData(std::move(data), pos);
}

// Unlike SetHouseData, puts the given object itself in the place of the stored box with its id, or
// adds it if there is none.
void GameData::SetHomeGiftBoxData(std::shared_ptr<HomeGiftBoxData> data) { Home().SetGiftBoxData(std::move(data)); }
void GameData::RemoveHomeGiftBoxData(const HomeGiftBoxData& data) { Home().RemoveGiftBoxData(data); }

std::shared_ptr<IslandData> GameData::GetIslandData(Island targetIsland) {
  return Islands().GetIslandData(targetIsland);
}
void GameData::SetIslandData(const IslandData& targetData) { Islands().SetIslandData(targetData); }

void GameData::SetActivityData(Island island, IslandZoneId islandZone, const IslandActivityData& targetData) {
  Islands().SetIslandActivityData(island, islandZone, targetData);
}

void GameData::SetSideActivityData(Island island, IslandZoneId islandZone, const IslandSideActivityData& targetData) {
  Islands().SetIslandSideActivityData(island, islandZone, targetData);
}

void GameData::IncrementGiftBoxesFoundOnIsland(Island targetIsland, int giftIndex) {
  Islands().IncGiftBoxesCount(targetIsland, giftIndex);
}

int GameData::GetUnlockedEntrancesPriceSum() { return Islands().GetUnlockedEntrancesTotalPriceSum(); }

std::shared_ptr<DressUpCategoryData> GameData::TryGetDressUpCategoryData(ClothingCategory categoryIndex) {
  return Clothes().TryGetDressUpCategoryData(static_cast<int>(categoryIndex));
}

void GameData::SetCategoryData(std::shared_ptr<DressUpCategoryData> categoryData) {
  Clothes().OverwriteDressUpCategoryData(std::move(categoryData));
}

// The category takes the flag before the item, the reverse of the order here. Since bool and int
// convert to each other, swapped arguments would still compile. A missing category is passed over
// silently, and saving is left to the caller.
void GameData::SetAdLockData(int categoryIndex, int itemIndex, bool isLocked) {
  if (const auto category = Clothes().TryGetDressUpCategoryData(categoryIndex))
    category->SetAdLockValue(isLocked, itemIndex);
}

void GameData::SetBoxLockData(int categoryIndex, int itemIndex, bool isLocked) {
  const auto category = Clothes().TryGetDressUpCategoryData(categoryIndex);
  if (!category) {
    Log::Error("Category not found: {}", categoryIndex);
    return;
  }
  category->SetBoxLockValue(isLocked, itemIndex);
  // Reached only when the category exists, so a failed lookup writes nothing.
  SaveDressUp();
}

void GameData::ResetNewConditionsForClothes() { Clothes().ResetNewConditions(); }

// These flags and the area states below are stored by SaveAchievements; the setters change memory
// only.
bool GameData::IsTutorialCompleted() { return Progress().tutorialCompleted; }
void GameData::SetTutorialCompleted(bool isCompleted) { Progress().tutorialCompleted = isCompleted; }
bool GameData::AllHatchedIsReported() { return Progress().allHatchedIsReported; }
void GameData::SetAllHatchedIsReported(bool isReported) { Progress().allHatchedIsReported = isReported; }
bool GameData::AllUpgradedIsReported() { return Progress().allUpgradedIsReported; }
void GameData::SetAllUpgradedIsReported(bool isReported) { Progress().allUpgradedIsReported = isReported; }
bool GameData::AllCompletedIsReported() { return Progress().allCompletedIsReported; }
void GameData::SetAllCompletedIsReported(bool isReported) { Progress().allCompletedIsReported = isReported; }

// The area states belong to the achievements record, not to the home island: SaveHomeIsland does
// not write them and ResetHome leaves them as they are.
HomeAreaAccessState GameData::HomeDesertAreaState() { return Progress().homeDesertAreaAccessState; }
void GameData::SetHomeDesertAreaState(HomeAreaAccessState state) { Progress().homeDesertAreaAccessState = state; }
HomeAreaAccessState GameData::HomeIceAreaState() { return Progress().homeIceAreaAccessState; }
void GameData::SetHomeIceAreaState(HomeAreaAccessState state) { Progress().homeIceAreaAccessState = state; }
HomeAreaAccessState GameData::HomeFairytaleAreaState() { return Progress().homeFairytaleAreaAccessState; }
void GameData::SetHomeFairytaleAreaState(HomeAreaAccessState state) { Progress().homeFairytaleAreaAccessState = state; }
HomeAreaAccessState GameData::HomeDesertIceAreaState() { return Progress().homeDesertIceAreaAccessState; }
void GameData::SetHomeDesertIceAreaState(HomeAreaAccessState state) { Progress().homeDesertIceAreaAccessState = state; }

}  // namespace core
