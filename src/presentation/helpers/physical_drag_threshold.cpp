/*
 * Converts a distance in inches to pixels once at the start, and stores it in the pointer system's
 * shared threshold.
 */
#include "presentation/helpers/physical_drag_threshold.h"

#include "engine/input/pointer_system.h"
#include "engine/render/screen.h"

namespace presentation {

namespace {

constexpr float LEAST_CREDIBLE_DPI = 10;

}  // namespace

void PhysicalDragThreshold::Describe(Fields<PhysicalDragThreshold>& fields) {
  fields.Optional("inchesDragThreshold", &PhysicalDragThreshold::m_inchesDragThreshold);
  fields.Optional("defaultDPI", &PhysicalDragThreshold::m_defaultDPI);
}

void PhysicalDragThreshold::Started() {
  // A reported density below 10, zero included, counts as unknown. At 100 dots per inch, 0.05
  // inches makes 5 pixels.
  const float dpi = Screen::Dpi() < LEAST_CREDIBLE_DPI ? m_defaultDPI : Screen::Dpi();
  PointerSystem::dragThreshold = std::round(dpi * m_inchesDragThreshold);
}

}  // namespace presentation
