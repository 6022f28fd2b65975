/*
 * Clears the way by switching off the Blockers' object, if one is found, and switching on the
 * object of each MiniBridge found.
 */
#include "world/passages/passages.h"

#include "presentation/helpers/blockers.h"
#include "presentation/helpers/mini_bridge.h"

namespace world {

void Passages::Started() {
  if (const auto blockers = GetComponentInChildren<presentation::Blockers>(Search::All)) {
    blockers->Owner().SetActive(false);
  }
  for (const auto& bridge : GetComponentsInChildren<presentation::MiniBridge>(Search::All)) {
    bridge->Owner().SetActive(true);
  }
}

}  // namespace world
