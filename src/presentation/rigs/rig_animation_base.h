#pragma once

#include "engine/rig/rig_renderer.h"
#include "presentation/common.h"

namespace presentation {

/// The base of whatever animates a rig in the world. It steps the rig itself, at a limited rate and only while it is in
/// view: an animation off the screen waits where it stands. A subclass's hooks call these first.
class RigAnimationBase : public Component {
 public:
  static constexpr float MAX_FPS = 60;
  static void Describe(Fields<RigAnimationBase>& fields);

  /// The rig that it drives: the one named in the scene, else its own object's, else a child's.
  Ref<RigRenderer> SkeletonAnimation();
  /// That rig's; these throw when there is none.
  RigTracks& Tracks() { return SkeletonAnimation()->Tracks(); }
  float DurationOf(std::string_view animation) { return SkeletonAnimation()->DurationOf(animation); }

  void CacheSkeleton();
  /// Steps a second, up to MAX_FPS; at 0 it stands still.
  void SetTargetFPS(float fps);
  /// Steps the rig now, by the time gathered or by the time given.
  void ManualUpdate() { ManualUpdate(m_deltaTime); }
  void ManualUpdate(float delta);
  void InitializeSkeleton();
  void CalculateTimeDelta();

  void Created() override { CacheSkeleton(); }
  void Started() override;
  void Update() override;

 private:
  Ref<RigRenderer> m_skeleton;
  float m_targetFPS = 24;
  float m_deltaTime = 0;
  float m_timeInterval = 0;
};

}  // namespace presentation
