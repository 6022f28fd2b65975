/*
 * Names the fields that can be set; World2D's step does the pushing.
 */
#include "engine/physics/point_effector_2d.h"

namespace engine {

void PointEffector2D::Describe(Fields<PointEffector2D>& fields) {
  fields.Optional("force", &PointEffector2D::force);
  fields.Optional("layers", &PointEffector2D::layers);
}

}  // namespace engine
