#pragma once

#include <string>
#include <string_view>

#include "presentation/rigs/rig_animation_base.h"
#include "world/common.h"

namespace presentation {
class SkeletonGraphicsCustom;
}

namespace world {

enum class GiftBoxAnimation {
  CarryingIdle,
  CarryingWalking,
  ReadyToOpen,
  Open,
  OpenedIdle,
  ShowItems1,
  ShowItems2,
  ShowItems3,
  ShowItems4,
  ShowItems5,
  WaitingToBeCollected,
  IdleClosedPassive,
  IdleClosedActive1,
  IdleClosedActive2,
  IdleClosedActive3,
};

/// Animates a gift box in the world or, when `uiRig` is set, on a canvas.
class GiftBoxAnimations final : public presentation::RigAnimationBase {
 public:
  static void Describe(Fields<GiftBoxAnimations>& fields);

  /// Of the rig in the world. An empty name changes nothing.
  std::string Skin();
  bool HasSkin(std::string_view name);
  void SetSkin(std::string_view name);
  void SetUISkin(std::string_view giftSkinName);
  void ResetRotation() { Owner().SetRotation(Quat()); }

  /// Each of these drops the callback of a one-shot that is still playing.
  void PlayAnimationOneShot(GiftBoxAnimation targetAnim, Callback callback = {}, int trackIndex = 0);
  void PlayAnimationLoop(GiftBoxAnimation targetAnim, int trackIndex = 0);
  void PlayIdleOpen() { PlayAnimationLoop(GiftBoxAnimation::OpenedIdle); }
  void PlayRandomClosedIdleAnim(Callback callback);
  /// Bounces and jingles, for those near enough to hear, until it is told otherwise.
  void PlayReadyToOpen();

  std::string GetAnimationName(GiftBoxAnimation target) const;

 private:
  RigPlayer& Figure();
  Routine CallAfter(float seconds, Callback callback);

  Ref<presentation::SkeletonGraphicsCustom> m_uiRig;
  std::string m_carryingIdle = "CarryingIdle";
  std::string m_carryingWalking = "CarryingWalking";
  std::string m_readyToOpen = "ReadyToOpen";
  std::string m_open = "Open";
  std::string m_openedIdle = "OpenedIdle";
  std::string m_showItems1 = "ShowItems1";
  std::string m_showItems2 = "ShowItems2";
  std::string m_showItems3 = "ShowItems3";
  std::string m_showItems4 = "ShowItems4";
  std::string m_showItems5 = "ShowItems5";
  std::string m_waitingToBeCollected = "WaitingToBeCollected";
  std::string m_idleClosedPassive = "IdleClosedPassive";
  std::string m_idleClosedActive1 = "IdleClosedActive1";
  std::string m_idleClosedActive2 = "IdleClosedActive2";
  std::string m_idleClosedActive3 = "IdleClosedActive3";

  /// The scene key and the field of each kind, in the enumeration's order.
  struct NameField;
  static const NameField NAME_FIELDS[];

  Routine m_oneShot;
};

}  // namespace world
