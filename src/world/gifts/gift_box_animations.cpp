/*
 * Plays a gift box's animations by kind, on the canvas rig if there is one and otherwise on the
 * world skeleton. NAME_FIELDS ties each kind to the field that holds its animation name, and
 * serves both the scene description and the lookup. One timed routine, m_oneShot, carries the
 * callback of the latest one-shot, and starting another animation stops it.
 */
#include "world/gifts/gift_box_animations.h"

#include <array>

#include "core/sound/sound_interface.h"
#include "engine/base/random.h"
#include "presentation/rigs/skeleton_graphics_custom.h"

namespace world {

using core::ActionSounds;
using core::SoundInterface;

namespace {

constexpr float READY_SOUND_REACH = 20;

struct Fidget {
  GiftBoxAnimation animation;
  ActionSounds sound;
};

constexpr std::array<Fidget, 3> FIDGETS{{
    {GiftBoxAnimation::IdleClosedActive1, ActionSounds::GiftIdleClosedActive1},
    {GiftBoxAnimation::IdleClosedActive2, ActionSounds::GiftIdleClosedActive2},
    {GiftBoxAnimation::IdleClosedActive3, ActionSounds::GiftIdleClosedActive3},
}};

}  // namespace

struct GiftBoxAnimations::NameField {
  const char* key;
  std::string GiftBoxAnimations::*member;
};

// GetAnimationName() indexes this table with the enumeration's value, so a new kind needs its row
// at the same position in both.
const GiftBoxAnimations::NameField GiftBoxAnimations::NAME_FIELDS[] = {
    {"carryingIdle", &GiftBoxAnimations::m_carryingIdle},
    {"carryingWalking", &GiftBoxAnimations::m_carryingWalking},
    {"readyToOpen", &GiftBoxAnimations::m_readyToOpen},
    {"open", &GiftBoxAnimations::m_open},
    {"openedIdle", &GiftBoxAnimations::m_openedIdle},
    {"showItems1", &GiftBoxAnimations::m_showItems1},
    {"showItems2", &GiftBoxAnimations::m_showItems2},
    {"showItems3", &GiftBoxAnimations::m_showItems3},
    {"showItems4", &GiftBoxAnimations::m_showItems4},
    {"showItems5", &GiftBoxAnimations::m_showItems5},
    {"waitingToBeCollected", &GiftBoxAnimations::m_waitingToBeCollected},
    {"idleClosedPassive", &GiftBoxAnimations::m_idleClosedPassive},
    {"idleClosedActive1", &GiftBoxAnimations::m_idleClosedActive1},
    {"idleClosedActive2", &GiftBoxAnimations::m_idleClosedActive2},
    {"idleClosedActive3", &GiftBoxAnimations::m_idleClosedActive3},
};

void GiftBoxAnimations::Describe(Fields<GiftBoxAnimations>& fields) {
  fields.Base<RigAnimationBase>();
  fields.Optional("uiRig", &GiftBoxAnimations::m_uiRig);
  for (const NameField& field : NAME_FIELDS) fields.Optional(field.key, field.member);
}

// Reads the world skeleton even when m_uiRig is set, so that skeleton and a current skin must
// exist.
std::string GiftBoxAnimations::Skin() { return SkeletonAnimation()->GetSkeleton().CurrentSkin()->Name(); }

bool GiftBoxAnimations::HasSkin(std::string_view name) {
  return SkeletonAnimation()->GetSkeleton().Data().FindSkin(name) != nullptr;
}

void GiftBoxAnimations::SetSkin(std::string_view name) {
  if (!name.empty()) SkeletonAnimation()->GetSkeleton().SetSkin(name);
}

// Needs m_uiRig for any name that is not empty.
void GiftBoxAnimations::SetUISkin(std::string_view giftSkinName) {
  if (!giftSkinName.empty()) m_uiRig->ShowSkin(giftSkinName);
}

void GiftBoxAnimations::PlayAnimationOneShot(GiftBoxAnimation targetAnim, Callback callback, int trackIndex) {
  // Stopped before the name is checked, so even a kind without a name cancels the pending
  // callback. In that case the new callback is not called either.
  m_oneShot.Stop();
  const std::string name = GetAnimationName(targetAnim);
  if (name.empty()) return;
  Figure().Tracks().Play(trackIndex, name, false);
  // The callback is timed from the animation's duration, not from the track's completion. Keeping
  // the routine in m_oneShot is what lets the next call cancel it.
  m_oneShot = StartRoutine(CallAfter(Figure().DurationOf(name), std::move(callback)));
}

void GiftBoxAnimations::PlayAnimationLoop(GiftBoxAnimation targetAnim, int trackIndex) {
  m_oneShot.Stop();
  const std::string name = GetAnimationName(targetAnim);
  if (!name.empty()) Figure().Tracks().Play(trackIndex, name, true);
}

void GiftBoxAnimations::PlayRandomClosedIdleAnim(Callback callback) {
  // Sound and animation come from the same entry, so they always match.
  const Fidget& fidget = Random::Game().Pick(FIDGETS);
  SoundInterface::PlaySoundInterrupt(fidget.sound, Owner());
  PlayAnimationOneShot(fidget.animation, std::move(callback));
}

void GiftBoxAnimations::PlayReadyToOpen() {
  SoundInterface::PlaySoundInterrupt(ActionSounds::GiftReadyToOpen, Owner(), 1, true);
  if (const auto sounds = SoundInterface::Instance()) sounds->OverrideMaxDistanceForSource(Owner(), READY_SOUND_REACH);
  PlayAnimationLoop(GiftBoxAnimation::ReadyToOpen);
}

// For example, Open has the value 3 and so reads row 3, which is m_open. A value past the table is
// logged and gives an empty name, which the play methods take as nothing to play.
std::string GiftBoxAnimations::GetAnimationName(GiftBoxAnimation target) const {
  const auto index = static_cast<std::size_t>(target);
  if (index < std::size(NAME_FIELDS)) return this->*NAME_FIELDS[index].member;
  Log::Error("Animation: {} was not found!", static_cast<int>(target));
  return {};
}

// The canvas rig wins when both exist. Without it the world skeleton is dereferenced unchecked, so
// one of the two is required.
RigPlayer& GiftBoxAnimations::Figure() {
  if (m_uiRig) return *m_uiRig;
  return *SkeletonAnimation();
}

Routine GiftBoxAnimations::CallAfter(float seconds, Callback callback) {
  co_await Seconds(seconds);
  if (callback) callback();
}

}  // namespace world
