#pragma once

#include <string_view>

#include "engine/input/pointer_handlers.h"
#include "engine/render/picture.h"
#include "home/common.h"

namespace engine {
class Image;
class ParticleEmitter;
}  // namespace engine

namespace presentation {
class SkeletonGraphicsCustom;
}

namespace home {

/// One thing out of an opened gift box. It flies to its place on the screen, and when tapped to where it belongs. It
/// takes points in the world, and keeps them relative to its parent so that a moving camera does not throw it off.
class GiftAwardUI final : public Component, public ClickHandler {
 public:
  static void Describe(Fields<GiftAwardUI>& fields);

  Event<GiftAwardUI&> OnCollect;
  Picture diamondImage;

  /// It shows either a picture or an egg.
  void InitializeSprite(Picture targetThumbnail);
  void InitializeRig(std::string_view targetSkinName);
  /// Sets where it goes when it is taken, and scales it to nothing.
  void Initialize(Vec3 collectTargetPos);
  /// The first control point is the one next to the target.
  void AnimateMoving(Vec3 targetPos, Vec3 bControlPoint1, Vec3 bControlPoint2);
  bool IsTaken() const { return m_isClicked; }

  void Clicked(const Pointer&) override;

 private:
  Vec2 InParent(Vec3 worldPoint) const { return Owner().Parent()->ToLocal(worldPoint); }
  Routine Fly(Vec2 nearStart, Vec2 nearEnd, Vec2 end);
  void Collect();

  Ref<Image> m_awardThumbnail;
  Ref<presentation::SkeletonGraphicsCustom> m_awardRig;
  Ref<ParticleEmitter> m_followParticles;
  Ref<ParticleEmitter> m_smallParticles;
  Ref<ParticleEmitter> m_sparkles;
  Template<ParticleEmitter> m_clickParticles;

  Vec2 m_collectTargetPosition{0};
  bool m_isClicked = false;
};

}  // namespace home
