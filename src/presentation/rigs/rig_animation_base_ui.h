#pragma once

#include <string_view>

#include "engine/render/picture.h"
#include "presentation/rigs/skeleton_graphics_custom.h"

namespace presentation {

/// Plays skins and animations on a rig in a canvas: the one named in the scene, else its own object's.
class RigAnimationBaseUI : public Component {
 public:
  static void Describe(Fields<RigAnimationBaseUI>& fields);

  SkeletonGraphicsCustom& Figure();
  const Rig& SkeletonDataAsset() { return Figure().Data(); }
  engine::Skeleton& Skeleton() { return Figure().GetSkeleton(); }
  /// The first picture of its skin, whose atlas page is the one that it is drawn from.
  Picture MainTexture();

  virtual void SetSkin(std::string_view name);
  void PlayAnimationSimple(std::string_view name, bool loop);
  /// Plays `anim` once and then loops `loopAnim`. With checkIfPlaying it leaves an `anim` that is playing alone.
  void PlayAnimationOneShot(std::string_view anim, std::string_view loopAnim, bool checkIfPlaying, float delay = 0);
  /// Nothing happens when it shows that rig already.
  void ChangeSkeletonData(const Rig& asset, std::string_view skin);

 private:
  Ref<SkeletonGraphicsCustom> m_skeleton;
};

}  // namespace presentation
