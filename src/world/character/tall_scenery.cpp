/*
 * Describes no fields: the component is a bare mark that CreatureOverScenery looks for.
 */
#include "world/character/tall_scenery.h"

namespace world {

void TallScenery::Describe(Fields<TallScenery>&) {}

}  // namespace world
