#pragma once

#include <string_view>

#include "engine/input/pointer_handlers.h"
#include "home/common.h"

namespace engine {
class Image;
class ParticleEmitter;
}  // namespace engine

namespace presentation {
class SkeletonGraphicsCustom;
class TweenAnimator;
class VacuumParticles;
}  // namespace presentation

namespace home {

/// Presents the creature that was claimed: stars gather, it pops up before turning rays, and leaves by itself or on a
/// tap.
class DailyBonusAwardOverlay final : public Component, public ClickHandler {
 public:
  static void Describe(Fields<DailyBonusAwardOverlay>& fields);

  /// It has left.
  Event<> OnAwardConfirmed;

  /// For a skin that the rig lacks, the picture stays as it is.
  void ShowAward(std::string_view targetSkin);
  /// Cuts the showing short.
  void Finish();

  void Clicked(const Pointer&) override;

 private:
  void Created() override;
  void Update() override;

  Routine Present();

  Ref<Image> m_blackOverlayImage;
  Ref<presentation::SkeletonGraphicsCustom> m_skeletonGraphic;
  Ref<presentation::TweenAnimator> m_godRaysAnimator;
  Ref<presentation::VacuumParticles> m_warmingUpParticles;
  Ref<ParticleEmitter> m_appearParticles;
  Ref<ParticleEmitter> m_sparkles;

  Vec3 m_creatureScale{1};
  Routine m_showing;
  bool m_areRaysTurning = false;
  bool m_isAwardIdle = false;
};

}  // namespace home
