/*
 * Gathers frame time and steps the rig whenever an interval is full. Created finds the rig, and
 * Started takes over its stepping and shows a first pose.
 */
#include "presentation/rigs/rig_animation_base.h"

namespace presentation {

void RigAnimationBase::Describe(Fields<RigAnimationBase>& fields) {
  fields.Optional("skeleton", &RigAnimationBase::m_skeleton);
  fields.Optional("targetFPS", &RigAnimationBase::m_targetFPS);
}

Ref<RigRenderer> RigAnimationBase::SkeletonAnimation() {
  CacheSkeleton();
  return m_skeleton;
}

void RigAnimationBase::CacheSkeleton() {
  // On an inactive object a search for active ones alone could miss the rig, so all are searched.
  if (!m_skeleton)
    m_skeleton = GetComponentInChildren<RigRenderer>(Owner().IsActive() ? Search::ActiveOnly : Search::All);
}

void RigAnimationBase::Started() {
  if (m_skeleton) InitializeSkeleton();
}

void RigAnimationBase::InitializeSkeleton() {
  CalculateTimeDelta();
  // Otherwise the renderer would advance the rig as well as this class.
  m_skeleton->stepsItself = false;
  m_skeleton->SetEnabled(true);
  ManualUpdate(Time::Delta());
}

void RigAnimationBase::Update() {
  if (!m_skeleton || !m_skeleton->IsVisible()) return;
  m_deltaTime += Time::Delta();
  // All the time gathered goes into the step, so the speed stays right. At 60 frames a second and
  // 24 FPS the interval is about 0.042 s: two frames give 0.033, and the third steps by 0.05.
  if (m_deltaTime >= m_timeInterval - Time::TOLERANCE) ManualUpdate();
}

void RigAnimationBase::SetTargetFPS(float fps) {
  m_targetFPS = std::clamp(fps, 0.0f, MAX_FPS);
  CalculateTimeDelta();
}

void RigAnimationBase::CalculateTimeDelta() {
  m_timeInterval = m_targetFPS > 0 ? 1 / m_targetFPS : ENDLESS;
  m_deltaTime = 0;
}

void RigAnimationBase::ManualUpdate(float delta) {
  m_deltaTime = 0;
  SkeletonAnimation()->Step(delta);
}

}  // namespace presentation
