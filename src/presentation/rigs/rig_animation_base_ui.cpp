/*
 * Passes skin and animation requests on to the rig graphic, which Figure looks up on first use and
 * keeps. All animations play on track 0, so a new one replaces the one before.
 */
#include "presentation/rigs/rig_animation_base_ui.h"

namespace presentation {

void RigAnimationBaseUI::Describe(Fields<RigAnimationBaseUI>& fields) {
  fields.Optional("skeleton", &RigAnimationBaseUI::m_skeleton);
}

SkeletonGraphicsCustom& RigAnimationBaseUI::Figure() {
  if (!m_skeleton) m_skeleton = GetComponent<SkeletonGraphicsCustom>();
  return *m_skeleton;
}

Picture RigAnimationBaseUI::MainTexture() {
  const std::vector<Skin::Entry>& entries = Skeleton().CurrentSkin()->Entries();
  // A skin without entries gives a blank picture.
  return entries.empty() ? Picture() : Picture::Find(entries.front().picture);
}

void RigAnimationBaseUI::SetSkin(std::string_view name) { Figure().ShowSkin(name); }

void RigAnimationBaseUI::PlayAnimationSimple(std::string_view name, bool loop) {
  Figure().Tracks().Play(0, name, loop);
}

void RigAnimationBaseUI::PlayAnimationOneShot(std::string_view anim, std::string_view loopAnim, bool checkIfPlaying,
                                              float delay) {
  RigTracks& tracks = Figure().Tracks();
  // Returns before the queue is touched, so the loop queued by the earlier call still follows.
  if (checkIfPlaying && tracks.CurrentName(0) == anim) return;
  tracks.Play(0, anim, false);
  tracks.Queue(0, loopAnim, true, delay);
}

void RigAnimationBaseUI::ChangeSkeletonData(const Rig& asset, std::string_view skin) {
  // Compares the assets by address. With the same rig the skin is not changed either, even if
  // another one is named.
  if (&SkeletonDataAsset() == &asset) return;
  Figure().SetRig(asset);
  // The new rig must be in place first, since the skin is looked up by name in it. SetSkin is
  // virtual, so a subclass's version runs here.
  SetSkin(skin);
}

}  // namespace presentation
