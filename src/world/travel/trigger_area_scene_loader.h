#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/pointer_handlers.h"
#include "engine/physics/contact_handlers.h"
#include "engine/scene/scenes.h"
#include "world/common.h"

namespace core {
class BlackFader;
}

namespace world {

class ActiveArea;
class Ship;

enum class LoaderTriggerType { EnterArea, Click, ClickAndEnterArea };

/// An exit: a zone that takes the player to another scene, by ship or through a fade. It ignores the first seconds of
/// its life, so that a creature arriving on top of it does not leave at once.
class TriggerAreaSceneLoader final : public Component, public TriggerHandler, public ClickHandler {
 public:
  static void Describe(Fields<TriggerAreaSceneLoader>& fields);

  static inline Event<> OnLeavingIsland;

  std::string targetSceneName;
  Ref<Ship> ship;
  /// Where the daily-bonus robot waits for a creature that came in here.
  Ref<Object> dailyBonusBotWaitingPos;

  bool IsArmed() const { return m_hasTimePassed; }
  /// Fires at once, armed or not.
  void TryLoadScene(bool allowCondition);
  bool IsAssetBundleNeeded() const { return !m_preloadAssetBundleName.empty(); }
  void PreloadAssetBundle(std::function<void(bool)> onComplete) const;

 private:
  void Enabled() override;
  void Disabled() override;
  void Update() override;
  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;
  void Clicked(const Pointer&) override { m_clickedOnArea = true; }

  bool IsTriggered() const;
  void Fire();
  Routine SailAway();
  void SceneReady();
  void FinishLoading(bool isDelivered);
  void LeaveByFade();
  void LoadAfterFade();
  /// Undoes the firing once an additive scene has closed.
  void ComeBack();

  LoaderTriggerType m_triggerType = LoaderTriggerType::EnterArea;
  bool m_useShip = false;
  Ref<Object> m_jumpToShipPosition;
  LoadMode m_loadingMode = LoadMode::Single;
  /// Roots that stay on beneath an additive scene.
  std::vector<Ref<Object>> m_excludeFromDisabling;
  /// The HUD's unless given.
  Ref<core::BlackFader> m_blackFader;
  /// Whether a fade, too, tells the next scene where the creature came from.
  bool m_saveEnterPosition = false;
  /// Whether anything that leaves the zone makes it ready again, not just the creature.
  bool m_enableLoadingAfterTriggerExit = false;
  std::string m_preloadAssetBundleName;

  Ref<ActiveArea> m_activeArea;
  float m_currentTimer = 0;
  bool m_hasTimePassed = false;
  bool m_canLoad = true;
  bool m_charInArea = false;
  bool m_clickedOnArea = false;
  bool m_isAway = false;
};

}  // namespace world
