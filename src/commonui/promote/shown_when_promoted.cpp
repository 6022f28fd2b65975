/*
 * Switches its own object off at creation when no promotion service is set, and does nothing more.
 */
#include "commonui/promote/shown_when_promoted.h"

#include "commonui/promote/c.h"

namespace commonui {

void ShownWhenPromoted::Created() {
  if (!C::IsPromoteServiceSet()) Owner().SetActive(false);
}

}  // namespace commonui
