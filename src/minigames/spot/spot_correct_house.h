#pragma once

#include <string>

#include "minigames/common.h"
#include "presentation/rigs/rig_animation_base.h"

namespace minigames {

/// The playhouse on the island, which rattles while it waits and stands quiet otherwise.
class SpotCorrectHouse final : public presentation::RigAnimationBase {
 public:
  static constexpr float FPS = 45;
  static void Describe(Fields<SpotCorrectHouse>& fields);

  void Initialize();
  void PlayWaiting();
  void PlayInactive();
  std::shared_ptr<TrackEntry> PlayAnimation(const std::string& anim, bool loop);

  /// The rig's animations of those names; empty before Initialize, or without a rig.
  const std::string& Waiting() const { return m_waitingAnim; }
  const std::string& Inactive() const { return m_inactiveAnim; }

 private:
  std::string m_waiting;
  std::string m_inactive;
  std::string m_waitingAnim;
  std::string m_inactiveAnim;
};

}  // namespace minigames
