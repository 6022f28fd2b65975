#pragma once

#include <memory>
#include <string>

#include "core/input/movement_hold.h"
#include "world/bag/portable_item.h"

namespace engine {
class ParticleEmitter;
}

namespace world {

class GiftBoxAnimations;

/// A gift box won on an island, which the creature carries home. It is too small to see until it is in the basket.
class IslandGiftBox final : public PortableItem {
 public:
  static void Describe(Fields<IslandGiftBox>& fields);

  /// Raised once, after the basket has saved it.
  Event<> OnCollected;

  std::shared_ptr<core::IslandGiftData> Data() const { return m_currentData; }
  void SetData(std::shared_ptr<core::IslandGiftData> data) { m_currentData = std::move(data); }
  std::string Skin() const;
  void SetSkin(std::string_view name);

  /// Collects it at once; without data it destroys itself.
  void InitializeToBeCollected(Callback onCollected);
  void Collect();
  /// Lets it pop up in the world instead, to be tapped.
  Routine IslandInitializationSequence();

  void InitializeInBag() override;
  std::shared_ptr<core::IslandGiftData> CarriedGift() const override { return m_currentData; }
  void RestoreGift(std::shared_ptr<core::IslandGiftData> gift) override;

  void Pressed(const Pointer&) override;
  void Released(const Pointer&) override;
  void Clicked(const Pointer&) override;

 private:
  void Created() override;

  void AppearInBag(Ref<Object> slot, bool visible);
  void PlayAnimationInBagActive();
  void PlayAnimationInBagIdle();
  void RefreshInBagAnim() { m_isPlayingInBag = false; }

  Ref<GiftBoxAnimations> m_animations;
  Template<ParticleEmitter> m_collectParticles;
  Template<ParticleEmitter> m_appearParticles;

  std::shared_ptr<core::IslandGiftData> m_currentData;
  Vec3 m_initScale{1};
  bool m_isCollected = false;
  /// While a finger is on it.
  core::MovementHold m_hold;
  bool m_isPlayingInBag = false;
};

}  // namespace world
