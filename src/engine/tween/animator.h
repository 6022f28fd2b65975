#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/animator_state.h"

namespace engine {

class AnimatorPose;

/// Plays short keyed clips on its object and that one's children, starting with the first state listed:
///
///     Animator:
///       states:
///         Idle: {length: 2, loop: true, keys: {Body.y: [0, 0.3, 0]}}
///         Open: {trigger: Click, length: 0.8, next: Idle, keys: {Body/Lid.rotate: [0, 70, 0]}}
///
/// Scenery that only sways needs no states: `Animator: {idle: {length: 3, keys: {rotate: [-3, 3, -3]}}}`. What a state
/// leaves out returns to rest. Where code or a tween moves or scales an object, animate a child of it.
class Animator final : public Component {
 public:
  static constexpr int ORDER = ENGINE_ORDER;
  static void Describe(Fields<Animator>& fields);

  Animator();
  ~Animator() override;

  /// Starts the state from its beginning, also when it is playing. An unknown one is logged as a warning.
  void Play(const std::string& state);
  /// Plays the state that has this trigger, if there is one.
  void SetTrigger(const std::string& trigger);
  /// Empty without states.
  std::string_view CurrentState() const;

  float speed = 1;
  /// Whether it goes on from where it was when it is enabled again, in place of returning to its first state.
  bool keepsStateWhileDisabled = false;

 private:
  friend void InstallTween();

  void Loaded() override;
  void Enabled() override;
  void Disabled() override;

  static void AdvanceAll();
  void Advance(float seconds);
  void Enter(int state);
  void ShowPose();
  int Find(std::string_view state) const;
  /// False when a handler has entered a state.
  bool RaiseEvents(float from, float to);

  std::vector<std::pair<std::string, AnimatorState>> m_states;
  /// A looping first state, "Idle", that starts anywhere. Loaded moves it into the list.
  std::optional<AnimatorState> m_idle;

  /// Of the present state, once it has been shown.
  std::unique_ptr<AnimatorPose> m_pose;
  int m_current = 0;
  /// From 0 to 1.
  float m_time = 0;
  bool m_hasEnded = false;
  /// Counts the states entered, to notice one that an event's handler entered.
  int m_entries = 0;
};

}  // namespace engine
