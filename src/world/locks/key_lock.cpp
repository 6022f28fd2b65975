/*
 * Opens a zone the moment its lock is created. Created records the zone in the save, puts the
 * price on the tag, unlocks the zone and then removes the lock.
 */
#include "world/locks/key_lock.h"

#include "core/foundation/entrances_config.h"
#include "core/saves/game_data.h"
#include "presentation/hints/ui_hint.h"
#include "world/activities/activity_manager.h"
#include "world/locks/lock_price_container.h"

namespace world {

using presentation::UIHint;

void KeyLock::Describe(Fields<KeyLock>& fields) {
  fields.Required("locksIsland", &KeyLock::m_locksIsland);
  fields.Required("lockZone", &KeyLock::m_lockZone);
  fields.Optional("lockPriceContainer", &KeyLock::m_lockPriceContainer);
}

void KeyLock::Created() {
  // A container named in the scene data wins over one among the children. One of the two must
  // exist, as it is used unchecked below.
  if (!m_lockPriceContainer) m_lockPriceContainer = GetComponentInChildren<LockPriceContainer>();
  Template<UIHint>::Find(UIHint::TEMPLATE).Instantiate(Owner());
  // Asking adds the zone to an island that has not met it yet. Home has no record.
  if (const auto island = core::GameData::GetIslandData(m_locksIsland)) island->GetIslandZoneData(m_lockZone);

  m_lockPrice = core::EntrancesConfig::GetEntrancePrice(m_locksIsland, m_lockZone);
  m_lockPriceContainer->SetPrice(static_cast<float>(m_lockPrice));
  m_lockPriceContainer->ShowPriceTag();

  ActivityManager::UnlockZone(m_lockZone);
  // Comes last, because the price tag may be a child and goes with this object.
  Owner().Destroy();
}

}  // namespace world
