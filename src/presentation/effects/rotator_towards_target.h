#pragma once

#include "presentation/common.h"

namespace presentation {

/// Keeps its object's +z pointing at another object.
class RotatorTowardsTarget final : public Component {
 public:
  static void Describe(Fields<RotatorTowardsTarget>& fields);

  void StartRotating(Ref<Object> target);
  void StopRotating() { m_isRotating = false; }

 private:
  void Update() override;

  bool m_isRotating = false;
  Ref<Object> m_target;
};

}  // namespace presentation
