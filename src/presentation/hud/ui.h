#pragma once

#include "core/foundation/singleton.h"
#include "presentation/common.h"

namespace core {
class BlackFader;
}

namespace engine {
class Camera;
}

namespace presentation {

class UIDiamondBar;
class UIKeysBar;

/// The HUD: the two currency bars, the fader and the tip about rewarded videos. The first that a scene places stays
/// until the player returns to the title. The static operations do nothing without one.
class UI final : public core::Singleton<UI> {
 public:
  enum class Tip { NetError, NotReady };

  static void Describe(Fields<UI>& fields);

  /// None without a HUD.
  static Ref<core::BlackFader> Fader();
  /// Where in the world the key bar is.
  Vec3 FlyTargetPosition() const;
  /// Both bars are hidden, or there is no HUD.
  static bool IsDisabled();
  /// Makes it draw through that camera.
  static void SetCamera(Ref<Camera> camera);

  static void DiamondBarSetActive(bool show);
  /// Only the tutorial may show the key bar while that is latched.
  static void KeysBarSetActive(bool show, bool tutorial = false);
  static void EnableUI();
  static void DisableUI();
  static void DisableKeys();
  static void HideImmediately();
  /// Latches both bars, so that only ShowStrictlyImmediately brings them back.
  static void HideStrictlyImmediately();
  static void ShowStrictlyImmediately();

  /// Slides the tip in for a few seconds, unless it is showing.
  static void ShowTip(Tip type);
  void ShowRewardTip(Tip type);
  Routine HideRewardTip(bool wait);
  void HideRewardTipImmediately() { StartRoutine(HideRewardTip(false)); }

  void Created() override;

 private:
  void Started() override;
  void Update() override;

  static Ref<UIKeysBar> KeysBar() { return Instance() ? Instance()->m_keysBar : Ref<UIKeysBar>(); }
  static Ref<UIDiamondBar> DiamondBar() { return Instance() ? Instance()->m_diamondsBar : Ref<UIDiamondBar>(); }

  Ref<UIKeysBar> m_keysBar;
  Ref<UIDiamondBar> m_diamondsBar;
  Ref<core::BlackFader> m_fader;
  float m_keyBarPosY = 0;
  float m_diamondBarPosY = 0;
  /// In canvas units; 0 while no banner shows.
  float m_bannerHeight = 0;

  Ref<Object> m_rewardVideoTip;
  Ref<Object> m_notReady;
  Ref<Object> m_netError;
  /// Where the tip rests, above the screen.
  float m_height = 0;
  bool m_showTip = false;
  bool m_hideTip = false;
};

}  // namespace presentation
