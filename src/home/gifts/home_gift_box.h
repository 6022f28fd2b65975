#pragma once

#include <memory>

#include "core/input/movement_hold.h"
#include "core/saves/home/home_gift_box_data.h"
#include "engine/input/pointer_handlers.h"
#include "home/hatching/tap_hint.h"

namespace engine {
class ParticleEmitter;
}

namespace world {
class GiftBoxAnimations;
}

namespace home {

class GenericTimer;
class PopupGiftBoxAD;

/// A gift box on its slot at home. While it waits, a tap offers a video that shortens the wait; then a tap claims it.
class HomeGiftBox final : public Component, public PressHandler, public ReleaseHandler, public ClickHandler {
 public:
  using ClaimEvent = Event<std::shared_ptr<core::HomeGiftBoxData>>;

  static constexpr int REDUCE_SECONDS_BY_AD = 1200;
  static void Describe(Fields<HomeGiftBox>& fields);

  /// Raised once.
  ClaimEvent OnClaimConfirmed;
  bool canClick = false;

  /// It counts down for `timer` seconds at most.
  void Initialize(std::shared_ptr<core::HomeGiftBoxData> boxData, int timer,
                  ClaimEvent::Function onClaimConfirmedCallback);
  void JumpTo(Vec3 landingPos, float duration, Callback arrivalCallback = {});
  bool IsReadyToOpen() const;

  void Pressed(const Pointer&) override;
  void Released(const Pointer&) override;
  void Clicked(const Pointer&) override;

 private:
  void BeginIdleCycle();
  Routine FidgetAfter(float seconds);
  void BecomeReady();
  void Open();
  void ReduceTimeLeft();

  Ref<world::GiftBoxAnimations> m_animations;
  Ref<GenericTimer> m_boxTimer;
  Template<PopupGiftBoxAD> m_popupPrefab;
  Template<ParticleEmitter> m_landingParticles;
  Ref<Object> m_hintTarget;

  std::shared_ptr<core::HomeGiftBoxData> m_currentBoxData;
  int m_currentDefaultTime = 0;
  bool m_isReadyToOpen = false;
  /// While a finger is on it.
  core::MovementHold m_hold;
  Routine m_idleCycle;
  TapHint m_hint;
};

}  // namespace home
