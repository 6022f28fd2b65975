#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/foundation/multiton.h"
#include "presentation/common.h"

namespace engine {
class RigRenderer;
class TrackEntry;
}  // namespace engine

namespace presentation {

enum class HintState { DISABLED, APPEARING, IDLE, TAP, SWIPE, DISAPPEARING, WAITING, PAUSED };

/// A hand in the world that shows where to tap, again and again. "Hints/Hand" is its template. It destroys itself after
/// its last play.
class Hint final : public core::Multiton<Hint> {
 public:
  /// As a repeat count.
  static constexpr int ENDLESSLY = -1;
  static void Describe(Fields<Hint>& fields);

  /// Hides it, and makes it follow the target.
  void Initialize(Ref<Object> target);
  /// The wait comes before each appearance.
  void Appear(HintState stateAfterAppeared, float waitTime, int repeatCount);
  /// Ends this appearance; any that are left still come.
  void Disappear();
  void Reset() { Disappear(); }
  /// Scales it out, then destroys the whole object.
  void Destroy();
  void Pause();
  void Resume() { m_state = m_cachedState; }

  void PlayAnimation(std::string_view name, bool loop);
  void AddAnimation(std::string_view name, bool loop);
  HintState State() const { return m_state; }

 private:
  void Update() override;

  void Advance();
  void BeginWaiting();
  /// Returns whether the scale has arrived.
  bool AdvanceScale();

  std::string m_idle = "Idle";
  std::string m_tap = "Tap";
  std::string m_swipe = "Swipe";

  Ref<RigRenderer> m_skeletonAnim;
  std::shared_ptr<TrackEntry> m_trackEntry;
  Ref<Object> m_target;
  HintState m_state = HintState::DISABLED;
  HintState m_queuedState = HintState::DISABLED;
  HintState m_cachedState = HintState::DISABLED;
  Vec3 m_initialScale{1};
  Vec3 m_startScale{0};
  Vec3 m_targetScale{0};
  float m_waitDuration = 0.2f;
  int m_repeatCount = 0;
  float m_timer = 0;
};

}  // namespace presentation
