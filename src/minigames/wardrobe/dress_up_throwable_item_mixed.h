/*
 * Declares the ball variant that passes the controller two categories: the item's own index and
 * the fixed one below.
 */
#pragma once

#include "minigames/wardrobe/dress_up_throwable_item.h"

namespace engine {
class ParticleEmitter;
}

namespace minigames {

/// A ball from an island's set.
class DressUpThrowableItemMixed final : public DressUpThrowableItem {
 public:
  static constexpr ClothingCategory THROWABLE_CATEGORY = ClothingCategory::Balls;
  static void Describe(Fields<DressUpThrowableItemMixed>& fields);

  void ApplySkin() override;
  void ApplyLoadedSkin() override;

 private:
  // An optional field, so it may be unset; ApplySkin checks before playing.
  Ref<ParticleEmitter> m_particles;
};

}  // namespace minigames
