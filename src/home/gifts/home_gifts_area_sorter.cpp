/*
 * Hands out the standing places of one area, in the order in which they are listed.
 * LoadTakenPositions only ever adds marks, so it has to run after InitializeValues and before the
 * first request.
 */
#include "home/gifts/home_gifts_area_sorter.h"

namespace home {

namespace {

constexpr float SAME_PLACE_DISTANCE = 0.00001f;

}  // namespace

void HomeGiftsAreaSorter::Describe(Fields<HomeGiftsAreaSorter>& fields) {
  fields.Optional("areaIslandTheme", &HomeGiftsAreaSorter::areaIslandTheme);
  fields.Required("giftsPositions", &HomeGiftsAreaSorter::m_giftsPositions);
}

void HomeGiftsAreaSorter::InitializeValues() {
  m_availablePositions.clear();
  for (const Ref<Object>& slot : m_giftsPositions) m_availablePositions.push_back({slot->Position()});
}

void HomeGiftsAreaSorter::LoadTakenPositions(const std::vector<Vec3>& takenPositions) {
  for (Slot& slot : m_availablePositions) {
    // Saved boxes are matched by position alone: a slot shifted by 0.01 would no longer match its
    // box and would be handed out again.
    for (const Vec3 taken : takenPositions) slot.isTaken |= glm::distance(slot.position, taken) < SAME_PLACE_DISTANCE;
  }
}

std::optional<Vec3> HomeGiftsAreaSorter::TryGetAvailablePosition() {
  const auto free = std::ranges::find(m_availablePositions, false, &Slot::isTaken);
  if (free == m_availablePositions.end()) return std::nullopt;
  // The slot is marked at once, so two requests in a row get different places.
  free->isTaken = true;
  return free->position;
}

}  // namespace home
