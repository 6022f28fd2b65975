#pragma once

#include "engine/rig/rig_renderer.h"
#include "engine/skeleton/rig_tracks.h"
#include "minigames/common.h"

namespace minigames {

/// Spelled as the rig's animations are.
enum class JumperCharacterAnimation {
  Idle,
  JumpLeft,
  JumpRight,
  JumpStraight,
  Happy,
  PrepareToFall,
  Falling,
  FallingFull,
  Surprised
};

/// Plays the climbing creature's animations on the rig beside it.
class JumperCharacterAnimations final : public Component {
 public:
  void PlayAnimationOneShot(JumperCharacterAnimation animation, JumperCharacterAnimation after) {
    PlayAnim(animation);
    Tracks().Queue(0, GetAnimString(after), true);
  }
  void PlayAnimationLoop(JumperCharacterAnimation animation) { Tracks().Play(0, GetAnimString(animation), true); }
  void PlayAnim(JumperCharacterAnimation animation) { Tracks().Play(0, GetAnimString(animation), false); }
  void SetTimeScale(float timeScale) { GetComponent<RigRenderer>()->timeScale = timeScale; }

 private:
  static const char* GetAnimString(JumperCharacterAnimation animation) {
    static constexpr const char* NAMES[] = {"Idle",          "JumpLeft", "JumpRight",   "JumpStraight", "Happy",
                                            "PrepareToFall", "Falling",  "FallingFull", "Surprised"};
    return NAMES[static_cast<int>(animation)];
  }
  RigTracks& Tracks() const { return GetComponent<RigRenderer>()->Tracks(); }
};

}  // namespace minigames
