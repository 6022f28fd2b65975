/*
 * Pays an island's gift boxes out through its minigames, one gift at a time. When ActivityManager
 * has initialized, EnableGiftSpawning brings the saved list of found gifts up to date, and
 * ReassignMinigameAwardSpawning then arms a waiting minigame with the index of a gift still to be
 * found. The minigame hands that index to TrySpawnGift, which creates the box, and collecting the
 * box leads to ConfirmCollection, which saves the index. That index is a position in m_gifts, so
 * reordering the list would change which gifts a save counts as found.
 */
#include "world/gifts/island_gifts_manager.h"

#include "core/saves/character/island_gift_data.h"
#include "core/saves/game_data.h"
#include "world/activities/activity_manager.h"
#include "world/activities/minigame_activity.h"
#include "world/gifts/island_gift_box.h"

namespace world {
namespace {

using core::GameData;

core::Island ThisIsland() { return ActivityManager::Instance()->GetIsland(); }

// Refers into the island's own record rather than to a copy, so callers ask again after a change.
// The island must have a record, as the pointer is not checked.
const std::vector<int>& GiftsFound() { return GameData::GetIslandData(ThisIsland())->foundGiftBoxes; }

}  // namespace

void IslandGiftBoxSetup::Describe(Fields<IslandGiftBoxSetup>& fields) {
  fields.Optional("eggSkinName", &IslandGiftBoxSetup::eggSkinName);
  fields.Optional("giftSkinName", &IslandGiftBoxSetup::giftSkinName);
  fields.Optional("diamondsCount", &IslandGiftBoxSetup::diamondsCount);
  fields.Optional("unlockDuration", &IslandGiftBoxSetup::unlockDuration);
  fields.Required("targetMinigame", &IslandGiftBoxSetup::targetMinigame);
  fields.Optional("dressUpItems", &IslandGiftBoxSetup::dressUpItems);
}

std::shared_ptr<core::IslandGiftData> IslandGiftBoxSetup::BoxData() const {
  auto data = std::make_shared<core::IslandGiftData>(giftSkinName, ThisIsland(), unlockDuration);
  data->SetDiamondsCount(diamondsCount);
  data->dressUpItems = dressUpItems;
  data->eggSkinName = eggSkinName;
  return data;
}

void IslandGiftsManager::Describe(Fields<IslandGiftsManager>& fields) {
  fields.Required("giftBoxPrefab", &IslandGiftsManager::m_giftBoxPrefab);
  fields.Optional("gifts", &IslandGiftsManager::m_gifts);
}

void IslandGiftsManager::Created() {
  Singleton::Created();
  ActivityManager::OnInitialized.Add(this, &IslandGiftsManager::EnableGiftSpawning);
}

void IslandGiftsManager::EnableGiftSpawning() {
  // A gift whose creature is held already was won: the island's count of it was lost to a kill and a journal that did
  // not read, and the gift would be won twice.
  bool isCounted = false;
  for (int index = 0; index < std::ssize(m_gifts); ++index) {
    const std::string& skin = m_gifts[index].eggSkinName;
    // A gift without an egg skin has no creature to look for, and an index already in the list
    // must not be added twice.
    if (skin.empty() || std::ranges::count(GiftsFound(), index) > 0 || !GameData::IsCreatureHeld(skin)) continue;
    GameData::IncrementGiftBoxesFoundOnIsland(ThisIsland(), index);
    isCounted = true;
  }
  if (isCounted) GameData::SaveIsland(ThisIsland());
  if (GiftsFound().size() < m_gifts.size()) ReassignMinigameAwardSpawning();
}

void IslandGiftsManager::ReassignMinigameAwardSpawning() {
  const std::vector<Ref<MinigameActivity>> waiting = ActivityManager::GetAvailableMinigames();
  for (int index = 0; index < std::ssize(m_gifts); ++index) {
    if (std::count(GiftsFound().begin(), GiftsFound().end(), index) > 0) continue;
    // The gift is matched to a waiting minigame by object name, so those names have to differ
    // within an island.
    const std::string& name = m_gifts[index].targetMinigame->Owner().name;
    for (const Ref<MinigameActivity>& minigame : waiting) {
      if (minigame->Owner().name != name) continue;
      minigame->GiftIndex = index;
      // Returning here keeps it to one armed minigame a pass. With gift 0 found, gift 1's minigame
      // not waiting and gift 2's waiting, index 2 is armed and gift 1 stays for another pass.
      return minigame->EnableGiftAward(TrySpawnGift);
    }
    Log::Info("{} Failed to spawn giftbox. Not enabled.", name);
  }
}

void IslandGiftsManager::TrySpawnGift(int giftIndex) {
  if (Instance()) Instance()->SpawnGift(giftIndex);
}

void IslandGiftsManager::SpawnGift(int giftIndex) {
  const Ref<IslandGiftBox> box = m_giftBoxPrefab.Instantiate();
  box->RestoreGift(m_gifts.at(giftIndex).BoxData());
  // The index travels with the callback, since the box itself is given only the gift's contents.
  box->InitializeToBeCollected(Bind(this, [this, giftIndex] { ConfirmCollection(giftIndex); }));
}

// The box is saving its collection in the same step as this.
void IslandGiftsManager::ConfirmCollection(int giftIndex) {
  GameData::IncrementGiftBoxesFoundOnIsland(ThisIsland(), giftIndex);
  GameData::SaveIsland(ThisIsland());
  OnMinigameCompleted.Raise(giftIndex);
}

}  // namespace world
