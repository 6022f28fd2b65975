/*
 * Runs a house that one tap buys and builds. Initialize loads its record and price and must come
 * before a click, which reads both. The record's tier decides what shows: the construction site at
 * 0, the built house at 1. A purchase raises the tier, refreshes the view, drops the keys and then
 * saves.
 */
#include "home/construction/house.h"

#include "core/foundation/home_config.h"
#include "core/saves/game_data.h"
#include "core/sound/sound_interface.h"
#include "core/wallet/wallet.h"
#include "home/construction/house_parts.h"
#include "world/rewards/key.h"

namespace home {

using core::ActionSounds;
using core::GameData;
using core::HomeConfig;
using core::SoundInterface;

void House::Describe(Fields<House>& fields) {
  fields.Required("houseNumber", &House::m_houseNumber);
  fields.Required("keyPrefab", &House::m_keyPrefab);
}

void House::Initialize() {
  m_houseData = GameData::GetHouseData(m_houseNumber);
  // A house without a record gets a new one, so the code below can rely on it.
  if (!m_houseData) m_houseData = std::make_shared<core::HouseData>();
  m_houseData->UpdateData(Owner().name, m_houseNumber, m_houseData->currentTier);
  m_price = HomeConfig::GetHousePrice(m_houseNumber, m_houseData->currentTier);
  GetComponentInChildren<HouseConstructionSite>(Search::All)->Initialize(m_price);
  ShowTier();
}

void House::ShowTier() const {
  // Search::All also finds inactive parts, which matters because one of the two is always switched
  // off here.
  GetComponentInChildren<HouseConstructionSite>(Search::All)->Owner().SetActive(m_houseData->currentTier == 0);
  GetComponentInChildren<HouseBuilt>(Search::All)->Owner().SetActive(m_houseData->currentTier == 1);
}

void House::SpawnKeyRewards() const {
  for (int i = 0; i < HomeConfig::GetKeySpawnCount(m_houseNumber); ++i) m_keyPrefab.InstantiateAt(Owner().Position());
}

void House::Pressed(const Pointer&) { m_hold.Take(); }

void House::Released(const Pointer&) { m_hold.Release(); }

void House::Clicked(const Pointer&) {
  // The tier is tested first, so a tap on a built house never spends diamonds.
  if (m_houseData->currentTier != 0 || !core::Wallet::Instance()->SpendDiamonds(m_price)) {
    return SoundInterface::PlaySoundOneShot(ActionSounds::CharacterJump, Owner());
  }
  m_houseData->currentTier = 1;
  GetComponentInChildren<HouseUpgradeParticles>(Search::All)->Play();
  ShowTier();
  SoundInterface::PlaySoundOneShot(ActionSounds::HouseBuilding, Owner());
  SpawnKeyRewards();
  GameData::SetHouseData(m_houseData);
  GameData::SaveHomeIsland();
}

}  // namespace home
