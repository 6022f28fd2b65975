/*
 * Works out each passage's state from the saved area flags, passes it to the rocks and to the
 * bonus passage of the same type, and runs the bomb hint. Created applies the saved states and
 * notes which passage comes next; Started then opens every listed passage. From then on Update
 * waits, shows a path between the creature and the noted passage, and waits again once PathArrived
 * has been called. m_canShowPath is a stored answer, renewed by RefreshHint at the start, on
 * entering an area and after a path arrives.
 */
#include "home/passages/passages_controller.h"

#include "core/saves/game_data.h"
#include "home/houses/home_caretaker.h"
#include "home/passages/bonus_passage.h"
#include "world/character/character.h"
#include "world/passages/destructible_passage.h"
#include "world/passages/particles_path.h"

namespace home {
namespace {

using core::GameData;
using core::HomeAreaAccessState;
using world::Character;
using world::DestructiblePassage;
using world::HomeAreaAccessType;

constexpr HomeAreaAccessState OPEN = HomeAreaAccessState::Open;
constexpr float DELAY_BETWEEN_HINT_PATH = 1;

void ComplainOf(HomeAreaAccessType type) { Log::Error("Area type '{}' has no active passage.", EnumName(type)); }

}  // namespace

void PassagesController::Describe(Fields<PassagesController>& fields) {
  fields.Optional("passages", &PassagesController::m_passages);
  fields.Optional("bonusPassages", &PassagesController::m_bonusPassages);
  fields.Optional("pathPrefab", &PassagesController::m_pathPrefab);
}

HomeAreaAccessState PassagesController::GetState(HomeAreaAccessType type) {
  const bool isDesertOpen = GameData::HomeDesertAreaState() == OPEN;
  const bool isIceOpen = GameData::HomeIceAreaState() == OPEN;
  const bool areBothOpen = GameData::HomeDesertIceAreaState() == OPEN;
  // The combined flag stands for both areas. Asking for either one also writes that area's own
  // flag and saves, so this query can change the saved data.
  if (areBothOpen && (type == HomeAreaAccessType::Desert || type == HomeAreaAccessType::Ice)) {
    UnlockArea(type);
    return OPEN;
  }
  // Areas become available in the order Desert, Ice, Fairytale: with only Desert open, Ice is
  // Enabled and Fairytale Disabled. So at most one type is Enabled at a time.
  switch (type) {
    case HomeAreaAccessType::Desert:
      return isDesertOpen ? OPEN : HomeAreaAccessState::Enabled;
    case HomeAreaAccessType::Ice:
      if (isIceOpen) return OPEN;
      return isDesertOpen ? HomeAreaAccessState::Enabled : HomeAreaAccessState::Disabled;
    case HomeAreaAccessType::Fairytale:
      if (GameData::HomeFairytaleAreaState() == OPEN) return OPEN;
      return areBothOpen || (isDesertOpen && isIceOpen) ? HomeAreaAccessState::Enabled : HomeAreaAccessState::Disabled;
    default:
      ComplainOf(type);
      return HomeAreaAccessState::Disabled;
  }
}

void PassagesController::UnlockArea(HomeAreaAccessType type) {
  switch (type) {
    case HomeAreaAccessType::Desert:
      GameData::SetHomeDesertAreaState(OPEN);
      break;
    case HomeAreaAccessType::Ice:
      GameData::SetHomeIceAreaState(OPEN);
      break;
    case HomeAreaAccessType::Fairytale:
      GameData::SetHomeFairytaleAreaState(OPEN);
      break;
    default:
      ComplainOf(type);
  }
  if (m_currentPath) m_currentPath->HidePath();
  SetBonusPassageState(type, OPEN, true);
  GameData::SaveAchievements();
}

void PassagesController::SetBonusPassageState(HomeAreaAccessType type, HomeAreaAccessState state, bool isNew) const {
  for (const Ref<BonusPassage>& passage : m_bonusPassages) {
    if (passage->accessType == type) return passage->SetState(state, isNew);
  }
}

bool PassagesController::CanShowHintPath() const {
  return m_currentAvailablePassage && IsCarryingBombFor(m_currentAvailablePassage->type) &&
         HomeCaretaker::GetCurrentAccessType() == m_currentAvailablePassage->type;
}

void PassagesController::Created() {
  Singleton::Created();
  // A controller that is not the singleton's instance stops here, so it neither applies states nor
  // listens.
  if (!IsInstance()) return;
  for (const Ref<DestructiblePassage>& passage : m_passages) {
    const HomeAreaAccessState state = GetState(passage->type);
    passage->SetState(state, Bind(this, &PassagesController::UnlockArea), true);
    SetBonusPassageState(passage->type, state, false);
    if (state == HomeAreaAccessState::Enabled) m_currentAvailablePassage = passage;
  }
  for (const Ref<BonusPassage>& passage : m_bonusPassages) {
    // GetState has no case for Jungle and would log an error, so its passage is opened directly.
    if (passage->accessType == HomeAreaAccessType::Jungle) passage->SetState(OPEN, false);
  }
  HomeCaretaker::OnPresentAreaChanged.Add(this, &PassagesController::RefreshHint);
}

void PassagesController::Started() {
  for (const Ref<DestructiblePassage>& passage : m_passages) {
    passage->SetState(OPEN, {}, false);
    // No callback is passed above, so the area is unlocked and saved by this direct call.
    UnlockArea(passage->type);
  }
  for (const Ref<BonusPassage>& passage : m_bonusPassages) passage->SetState(OPEN, true);
  RefreshHint();
}

void PassagesController::Update() {
  if (!m_canShowPath || m_isShowingPath) return;
  m_currentDelayTime += Time::Delta();
  // Without a character the time keeps adding up, so once the delay is over the path appears in
  // the first frame that has one.
  if (m_currentDelayTime < DELAY_BETWEEN_HINT_PATH || !Character::Instance()) return;
  if (!m_currentPath) m_currentPath = m_pathPrefab.Instantiate();
  m_isShowingPath = true;
  // The passage is set by now, because CanShowHintPath is true only when there is one.
  m_currentPath->ShowPath(m_currentAvailablePassage->Owner(), Character::Instance()->Position(),
                          Bind(this, &PassagesController::PathArrived));
}

void PassagesController::PathArrived() {
  m_isShowingPath = false;
  m_currentDelayTime = 0;
  RefreshHint();
}

}  // namespace home
