#pragma once

#include "minigames/common.h"

namespace presentation {
class UIHint;
}

namespace minigames {

class RigidObstacle;

/// Shows a child who has not yet tapped anything on the river what the ride asks of it: a hand taps on the nearest
/// thing coming down at the raft, or on the diamond waiting at the end, until the child's first tap on any of them.
/// It hides while the ride is paused.
class RaftTapHint final : public Component {
 public:
  static void Describe(Fields<RaftTapHint>&) {}

  /// What the hand taps on now, if it is shown.
  Ref<RigidObstacle> Target() const { return m_hint ? m_target : nullptr; }
  bool IsDone() const { return m_isDone; }

 private:
  void Update() override;

  /// Whether anything on the river has been tapped.
  bool HasAnyBeenTapped() const;
  Ref<RigidObstacle> ChooseTarget() const;
  void PointAt(Ref<RigidObstacle> target);
  void RemoveHint();

  Ref<presentation::UIHint> m_hint;
  Ref<RigidObstacle> m_target;
  bool m_isDone = false;
};

}  // namespace minigames
