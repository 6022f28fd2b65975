#pragma once

#include "presentation/common.h"

namespace presentation {

/// Keeps its object, which carries the sound listener, where its target is.
class ListenerFollower final : public Component {
 public:
  static void Describe(Fields<ListenerFollower>& fields) { fields.Required("target", &ListenerFollower::m_target); }

 private:
  void Update() override {
    if (m_target) Owner().SetPosition(m_target->Position());
  }

  Ref<Object> m_target;
};

}  // namespace presentation
