/*
 * Moves gift boxes between the saved home, the creature's bag and the scene. Started marks the
 * occupied slots, sets out the saved boxes and then starts the delivery of the carried ones, each
 * of which gets a slot, a home record and a flight from the bag. PlaceBox is the one way a box
 * comes into the scene, and it routes the claim to ConfirmClaim. From there the overlay takes
 * over, and its closing erases the record.
 */
#include "home/gifts/home_gifts_manager.h"

#include "core/saves/game_data.h"
#include "engine/storage/journal.h"
#include "home/gifts/gift_box_overlay.h"
#include "home/gifts/home_gift_box.h"
#include "home/gifts/home_gifts_area_sorter.h"
#include "presentation/hud/ui_buttons_controller.h"
#include "world/character/character.h"

namespace home {

using core::GameData;

namespace {

/// No box counts down for longer than this, however far the clock has been set back.
constexpr int COUNTDOWN_CAP = 300;
constexpr float JUMP_TIME = 1.25f;

}  // namespace

void HomeGiftsManager::Describe(Fields<HomeGiftsManager>& fields) {
  fields.Optional("giftAreas", &HomeGiftsManager::m_giftAreas);
  fields.Required("overlay", &HomeGiftsManager::m_overlay);
  fields.Required("giftBoxPrefab", &HomeGiftsManager::m_giftBoxPrefab);
}

void HomeGiftsManager::DisableInputEvents() {
  if (Instance()) Instance()->DisableClicking();
}

void HomeGiftsManager::EnableInputEvents() {
  if (Instance()) Instance()->EnableClicking();
}

void HomeGiftsManager::SetCanClick(bool canClick) {
  for (const Ref<HomeGiftBox>& box : m_availableBoxes) {
    // Boxes destroy themselves once claimed but their entries stay in the list, so an entry may be
    // empty.
    if (box) box->canClick = canClick;
  }
}

void HomeGiftsManager::Started() {
  // The slots in use must be marked before CheckBackpack asks for free ones, or a delivered box
  // could land on a saved one.
  LoadBoxesData();
  InitializeLoadedBoxes();
  CheckBackpack();
}

void HomeGiftsManager::LoadBoxesData() {
  std::vector<Vec3> taken;
  for (const Record& record : GameData::GetHomeIslandBoxes()) taken.push_back(record->position);
  for (const Ref<HomeGiftsAreaSorter>& area : m_giftAreas) area->LoadTakenPositions(taken);
}

void HomeGiftsManager::InitializeLoadedBoxes() {
  for (const Record& record : GameData::GetHomeIslandBoxes()) PlaceBox(record, record->position);
}

Routine HomeGiftsManager::SkipFrameBeforeAccessingItemsBag() {
  co_await NextFrame();
  // This is a copy, since the loop takes boxes out of the bag as it goes.
  const auto carriedBoxes = GameData::GetCarryingItemsData()->boxes;
  for (const auto& carried : carriedBoxes) {
    const Vec3 landingPos = GetSpawnPositionForGiftBox(carried->boxData->initIsland);
    // The record holds the landing place from the start, not the place in the bag, so a box whose
    // flight is cut short is set out on its slot next time.
    const Record record = GameData::CreateHomeGiftBoxData(carried->boxData, landingPos);
    // The box reaches the home's file as it leaves the creature's: an end between the two would lose it, or deliver
    // it again.
    Vec3 posInItemBag{0};
    {
      const Journal::Step together;
      GameData::SaveHomeIsland();
      world::Character::RemoveItemFromBag(carried, posInItemBag);
    }
    AnimateGiftBoxDelivery(record, posInItemBag);
  }
  GameData::SaveHomeIsland();
}

Vec3 HomeGiftsManager::GetSpawnPositionForGiftBox(core::Island targetIsland) {
  for (const Ref<HomeGiftsAreaSorter>& area : m_giftAreas) {
    // The first area with a matching theme decides: when it is full, the search does not go on to
    // another.
    if (area->areaIslandTheme == targetIsland) return area->TryGetAvailablePosition().value_or(Vec3(0));
  }
  return Vec3(0);
}

void HomeGiftsManager::AnimateGiftBoxDelivery(const Record& record, Vec3 posInItemBag) {
  PlaceBox(record, posInItemBag).JumpTo(record->position, JUMP_TIME);
}

HomeGiftBox& HomeGiftsManager::PlaceBox(const Record& record, Vec3 position) {
  // A saved box appears where it stands; a delivered one appears at the bag's position and JumpTo
  // carries it to its slot.
  const Ref<HomeGiftBox> box = m_giftBoxPrefab.InstantiateAt(position);
  box->Initialize(record, COUNTDOWN_CAP, Bind(this, &HomeGiftsManager::ConfirmClaim));
  m_availableBoxes.push_back(box);
  return *box;
}

void HomeGiftsManager::ConfirmClaim(Record target) {
  presentation::UIButtonsController::PrepareButtonsForGiftUnwrapping();
  // The record is erased by the close callback, not here. Until the overlay closes, the save still
  // holds the box.
  m_overlay->OpenBox(std::move(target), Bind(this, &HomeGiftsManager::EraseGiftBoxData));
}

void HomeGiftsManager::EraseGiftBoxData(Record target) {
  GameData::RemoveHomeGiftBoxData(*target);
  GameData::SaveHomeIsland();
}

}  // namespace home
