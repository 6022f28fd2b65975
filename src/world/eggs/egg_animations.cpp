/*
 * Plays named animations on track 0 of an egg's skeleton and runs one stored callback when a
 * non-looping one has had time to finish. The named play methods all pass through Play, which
 * stores the callback and then picks either the plain path or the one that queues the former loop
 * again. The end is timed by a routine rather than reported by the track, so a time scale has to
 * be set before the animation is started.
 */
#include "world/eggs/egg_animations.h"

#include "core/foundation/yielder.h"

namespace world {
namespace {

constexpr int LAST_CRACK = 3;

}  // namespace

void EggAnimations::Describe(Fields<EggAnimations>& fields) {
  fields.Base<RigAnimationBase>();
  fields.Optional("escape", &EggAnimations::m_escape);
  fields.Optional("idle", &EggAnimations::m_idle);
  fields.Optional("caged", &EggAnimations::m_caged);
  fields.Optional("eggWalk", &EggAnimations::m_eggWalk);
  fields.Optional("stop", &EggAnimations::m_stop);
  fields.Optional("jump", &EggAnimations::m_jump);
  fields.Optional("idleNoBasket", &EggAnimations::m_idleNoBasket);
  fields.Optional("cracksSlot", &EggAnimations::m_cracksSlot);
  fields.Optional("crackAttachments", &EggAnimations::m_crackAttachments);
}

void EggAnimations::Started() {
  RigAnimationBase::Started();
  if (!SkeletonAnimation()) Log::Error("Egg animations cannot initialize: {} has no skeleton component", Owner().name);
}

void EggAnimations::PlayIdleNoBasket(Callback onAnimationComplete, bool loop, bool resumeLoop) {
  Play(m_idleNoBasket, std::move(onAnimationComplete), loop, resumeLoop);
}

void EggAnimations::PlayIdle(Callback onAnimationComplete, bool loop, bool resumeLoop) {
  Play(m_idle, std::move(onAnimationComplete), loop, resumeLoop);
}

void EggAnimations::PlayCaged(Callback onAnimationComplete, bool loop, bool resumeLoop) {
  Play(m_caged, std::move(onAnimationComplete), loop, resumeLoop);
}

void EggAnimations::PlayEscape(Callback onAnimationComplete, bool loop, bool resumeLoop) {
  Play(m_escape, std::move(onAnimationComplete), loop, resumeLoop);
}

void EggAnimations::PlayWalk(Callback onAnimationComplete, bool loop, bool resumeLoop) {
  Play(m_eggWalk, std::move(onAnimationComplete), loop, resumeLoop);
}

void EggAnimations::PlayStop(Callback onAnimationComplete, bool loop, bool resumeLoop) {
  Play(m_stop, std::move(onAnimationComplete), loop, resumeLoop);
}

void EggAnimations::PlayJump(Callback onAnimationComplete, bool loop, bool resumeLoop) {
  Play(m_jump, std::move(onAnimationComplete), loop, resumeLoop);
}

void EggAnimations::Play(std::string_view name, Callback onAnimationComplete, bool loop, bool resumeLoop) {
  // Stored on every call, even when empty, so playing something without a callback also drops the
  // one that was waiting.
  m_cachedAnimCallback = std::move(onAnimationComplete);
  if (resumeLoop) {
    PlayAnimationOneShot(name, loop);
  } else {
    PlayAnimationSimple(name, loop);
  }
}

void EggAnimations::PlayAnimationSimple(std::string_view name, bool loop) {
  Tracks().Play(0, name, loop);
  if (loop) return;
  // Without this the wait of the animation just replaced would go on and run the new callback too
  // early.
  m_cachedCallbackRoutine.Stop();
  // The time scale is read once, here: at a scale of 0.5 an animation of 1 second is waited for 2
  // seconds.
  m_cachedCallbackRoutine = StartRoutine(CallBackAfter(DurationOf(name) / SkeletonAnimation()->timeScale));
}

void EggAnimations::PlayAnimationOneShot(std::string_view name, bool loop) {
  // Taken before the play call, which replaces the current entry.
  const std::shared_ptr<TrackEntry> before = Tracks().Current(0);
  PlayAnimationSimple(name, loop);
  // Only a loop is picked up again; a one-shot that gets interrupted is not resumed.
  if (!loop && before && before->IsLooping()) Tracks().Queue(0, before->Name(), true);
}

Routine EggAnimations::CallBackAfter(float seconds) {
  co_await core::Yielder::Wait(seconds);
  // A copy, since it may well play the next animation.
  if (const Callback callback = m_cachedAnimCallback) callback();
}

void EggAnimations::SetCrack(int index) {
  // An index of 7 shows stage 3 and one of -1 shows stage 0. The list can be set through Describe
  // and must hold at least four names, or at() throws.
  SkeletonAnimation()->GetSkeleton().SetAttachment(m_cracksSlot,
                                                   m_crackAttachments.at(std::clamp(index, 0, LAST_CRACK)));
}

std::string EggAnimations::CurrentSkin() {
  const std::shared_ptr<Skin>& skin = SkeletonAnimation()->GetSkeleton().CurrentSkin();
  return skin ? skin->Name() : "";
}

void EggAnimations::SetCurrentSkin(std::string_view name) {
  // An unknown name is logged and the egg keeps the skin it has.
  if (!SkeletonAnimation()->Data().FindSkin(name)) return Log::Error("There is no egg skin '{}'", name);
  SkeletonAnimation()->GetSkeleton().SetSkin(name);
}

}  // namespace world
