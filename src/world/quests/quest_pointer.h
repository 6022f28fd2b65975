#pragma once

#include "engine/tween/curve.h"
#include "world/common.h"

namespace presentation {
class CameraViewEvents;
}

namespace world {

class QuestGiver;
class QuestKing;
class QuestSensei;

enum class QuestPointerState { Idle, Appearing, Disappearing, Pointing };

/// An arrow at the creature's side that shows the way to the next quest target while that is out of view. Its picture
/// points to the left. It removes itself when both givers are done.
class QuestPointer final : public Component {
 public:
  static void Describe(Fields<QuestPointer>& fields);

  void SetTarget(Ref<Object> target);

  Ref<Object> Target() const { return m_target; }
  QuestPointerState State() const { return m_currentState; }

 private:
  void Started() override;
  void Update() override;

  Ref<QuestGiver> BusyGiver() const;
  /// Whether there is still a giver to follow.
  bool Search();
  void OnVisibleTarget() { m_currentState = QuestPointerState::Disappearing; }
  void OnInvisibleTarget() { m_currentState = QuestPointerState::Appearing; }
  void Point();
  /// Moves it along the ground until its picture is wholly on screen, as where the view is not centred on the creature.
  void KeepOnScreen();
  void Appear();
  void Dissapear(bool destroy);
  void UpdateOffset();
  float CalculateMaxOffset(float extent) const;

  Curve m_appearLerpCurve{1};
  float m_usableScreenAreaPercentage = 0;
  Ref<QuestSensei> m_islandQuestSensei;
  Ref<QuestKing> m_islandQuestKing;

  QuestPointerState m_currentState = QuestPointerState::Idle;
  Ref<Object> m_target;
  Ref<presentation::CameraViewEvents> m_watcher;
  float m_currentLerpTime = 0;
  float m_maxOffsetFromCharX = 0;
  float m_maxOffsetFromCharZ = 0;
  /// What the offsets were worked out for.
  Vec2 m_currentScreenSize{0};
};

}  // namespace world
