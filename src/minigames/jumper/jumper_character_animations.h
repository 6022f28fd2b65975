#pragma once

#include "engine/rig/rig_renderer.h"
#include "engine/skeleton/rig_tracks.h"
#include "minigames/common.h"

namespace minigames {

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

/// Plays the climbing creature's animations, by the names that the scene gives them, on the rig beside it.
class JumperCharacterAnimations final : public Component {
 public:
  static void Describe(Fields<JumperCharacterAnimations>& fields);

  /// Plays it once, then calls back and loops the other. Another play before its end cuts it off, silently.
  void PlayAnimationOneShot(JumperCharacterAnimation animName, JumperCharacterAnimation afterAnim,
                            Callback callback = {});
  void PlayAnimationLoop(JumperCharacterAnimation animName);
  /// Once, leaving a one-shot's ending in place.
  void PlayAnim(JumperCharacterAnimation animName);
  void SetTimeScale(float timeScale) { Renderer().timeScale = timeScale; }
  bool IsAnimating() const { return m_isAnimating; }
  /// Empty, with a complaint, for a value that names nothing.
  std::string GetAnimString(JumperCharacterAnimation animName) const;

 private:
  void Created() override;
  void StopOneShot();
  Routine OneShot(std::string animName, std::string afterAnim, Callback callback);
  RigRenderer& Renderer() const { return m_skeleton ? *m_skeleton : *GetComponent<RigRenderer>(); }

  std::string m_idle = "Idle";
  std::string m_jumpLeft = "JumpLeft";
  std::string m_jumpRight = "JumpRight";
  std::string m_jumpStraight = "JumpStraight";
  std::string m_happy = "Happy";
  std::string m_preparingToFall = "PrepareToFall";
  std::string m_falling = "Falling";
  std::string m_fallingFull = "FallingFull";
  std::string m_surprised = "Surprised";

  Ref<RigRenderer> m_skeleton;
  Routine m_oneShot;
  bool m_isAnimating = false;
};

}  // namespace minigames
