/*
 * Takes the creature to another scene, by ship or through a fade. Update first waits three
 * seconds, then either watches for the end of an additive scene or for the trigger. Fire locks the
 * exit and picks the route: the ship sails for a while before an overlay covers the loading, while
 * the fade loads once it has finished. After an additive load m_isAway marks the time away, until
 * ComeBack hands the controls back.
 */
#include "world/travel/trigger_area_scene_loader.h"

#include "appshell/ads/ad_utils.h"
#include "core/camera/camera_controller.h"
#include "core/delivery/play_asset_delivery_manager.h"
#include "core/foundation/yielder.h"
#include "core/scene_flow/black_fader.h"
#include "core/scene_flow/loading_canvas.h"
#include "core/scene_flow/scene_data_manager.h"
#include "core/scene_flow/scene_loader.h"
#include "engine/physics/collider.h"
#include "presentation/hud/ui.h"
#include "presentation/hud/ui_buttons_controller.h"
#include "world/areas/active_area.h"
#include "world/character/character.h"
#include "world/travel/minigame_settings.h"
#include "world/travel/ship.h"

namespace world {
namespace {

using core::CameraController;
using core::SceneDataManager;
using core::SceneLoader;
using presentation::UIButtonsController;
using Exit = TriggerAreaSceneLoader;

constexpr float DISABLE_LOADING_ON_AWAKE_TIME = 3;
constexpr float TIME_TO_TRIGGER_TRANSITION_OVERLAY = 2;

}  // namespace

void TriggerAreaSceneLoader::Describe(Fields<TriggerAreaSceneLoader>& fields) {
  fields.Required("targetSceneName", &Exit::targetSceneName);
  fields.Optional("triggerType", &Exit::m_triggerType);
  fields.Optional("useShip", &Exit::m_useShip);
  fields.Optional("ship", &Exit::ship);
  fields.Optional("jumpToShipPosition", &Exit::m_jumpToShipPosition);
  fields.Optional("loadingMode", &Exit::m_loadingMode);
  fields.Optional("excludeFromDisabling", &Exit::m_excludeFromDisabling);
  fields.Optional("blackFader", &Exit::m_blackFader);
  fields.Optional("saveEnterPosition", &Exit::m_saveEnterPosition);
  fields.Optional("enableLoadingAfterTriggerExit", &Exit::m_enableLoadingAfterTriggerExit);
  fields.Optional("preloadAssetBundleName", &Exit::m_preloadAssetBundleName);
  fields.Optional("dailyBonusBotWaitingPos", &Exit::dailyBonusBotWaitingPos);
}

void TriggerAreaSceneLoader::Enabled() {
  m_activeArea = GetComponentInChildren<ActiveArea>(Search::All);
  if (!m_activeArea) return;
  m_activeArea->Initialize();
  m_activeArea->OnCharEntered.Add(this, [this] { m_activeArea->PlayParticles(); });
}

void TriggerAreaSceneLoader::Disabled() {
  if (m_activeArea) m_activeArea->OnCharEntered.RemoveAll(this);
}

void TriggerAreaSceneLoader::Update() {
  if (!m_hasTimePassed) {
    m_currentTimer += Time::Delta();
    // The tolerance lets frame times that add up to a hair under 3 seconds count as 3.
    m_hasTimePassed = m_currentTimer >= DISABLE_LOADING_ON_AWAKE_TIME - Time::TOLERANCE;
  } else if (m_isAway) {
    // Both must hold: the target scene is gone, and the creature, which may have been switched off
    // beneath it, is on again.
    if (Character::Transform()->IsActive() && !Scenes::Find(targetSceneName)) ComeBack();
  } else if (m_canLoad && IsTriggered()) {
    Fire();
  }
}

bool TriggerAreaSceneLoader::IsTriggered() const {
  // Each half is waived for the type that does not need it. EnterArea asks only for the creature
  // inside, Click only for a click, and ClickAndEnterArea for both.
  return (m_charInArea || m_triggerType == LoaderTriggerType::Click) &&
         (m_clickedOnArea || m_triggerType == LoaderTriggerType::EnterArea);
}

void TriggerAreaSceneLoader::TriggerEntered(Collider& other) {
  // An entry during the first seconds is not remembered, so a creature that arrives inside the
  // zone has to leave and enter again.
  if (m_hasTimePassed) m_charInArea = static_cast<bool>(other.GetComponent<Character>());
}

void TriggerAreaSceneLoader::TriggerExited(Collider& other) {
  if (!m_enableLoadingAfterTriggerExit && !other.GetComponent<Character>()) return;
  // An earlier click is dropped as well, so with ClickAndEnterArea the next visit needs a new one.
  m_clickedOnArea = false;
  m_canLoad = true;
  m_charInArea = false;
}

void TriggerAreaSceneLoader::TryLoadScene(bool allowCondition) {
  if (allowCondition) Fire();
}

void TriggerAreaSceneLoader::PreloadAssetBundle(std::function<void(bool)> onComplete) const {
  core::PlayAssetDeliveryManager::PreloadAssetBundle(m_preloadAssetBundleName, std::move(onComplete));
}

void TriggerAreaSceneLoader::Fire() {
  // Cleared first, so that the following updates do not fire again while the ship or the fade is
  // under way.
  m_canLoad = false;
  UIButtonsController::DisableButtons();
  OnLeavingIsland.Raise();
  CameraController::Instance()->FocusOnTarget(Character::Transform(), false, ENDLESS, core::ZoomFactors::Close, true);
  // Stored before either route loads anything, while the scene being left is still the active one.
  if (m_useShip || m_saveEnterPosition) SceneDataManager::lastTargetSceneName = Scenes::Active().Name();
  if (m_useShip) {
    // An exit that uses a ship needs both ship and jumpToShipPosition, though each is optional in
    // the description. Sailing waits until the cruise calls back.
    Character::Instance()->EnterCruise(*ship, m_jumpToShipPosition->Position(),
                                       Bind(this, [this] { StartRoutine(SailAway()); }));
  } else {
    LeaveByFade();
  }
}

Routine TriggerAreaSceneLoader::SailAway() {
  ship->StartSailing();
  co_await core::Yielder::Wait(TIME_TO_TRIGGER_TRANSITION_OVERLAY);
  // A target that is not the name of an island gets the Jungle overlay; the scene loaded is still
  // targetSceneName.
  const core::Island island = ParseEnum<core::Island>(targetSceneName).value_or(core::Island::Jungle);
  // Loading starts from the overlay's callback, not beside it, and the banner is hidden just
  // before.
  core::LoadingCanvas::EnableOverlay(island, Bind(this, [this] {
                                       appshell::AdUtils::HideBanner();
                                       SceneLoader::StartLoadingAsync(targetSceneName, Bind(this, &Exit::SceneReady));
                                     }));
}

void TriggerAreaSceneLoader::SceneReady() { FinishLoading(true); }

void TriggerAreaSceneLoader::FinishLoading(bool isDelivered) {
  if (isDelivered) return SceneLoader::FinishLoadingAsync();
  Log::Error("Failed to load PLAY ASSET DELIVERY for {}. Returning home...", targetSceneName);
  SceneLoader::LoadSceneSimple("Home");
}

void TriggerAreaSceneLoader::LeaveByFade() {
  if (const auto settings = GetComponent<MinigameSettings>()) settings->Apply();
  if (!m_blackFader) m_blackFader = presentation::UI::Fader();
  if (!m_blackFader) return;
  m_blackFader->FadeToBlack(true);
  m_blackFader->OnFadeFinished.Add(this, &Exit::LoadAfterFade);
}

void TriggerAreaSceneLoader::LoadAfterFade() {
  if (m_loadingMode == LoadMode::Single) {
    SceneLoader::LoadSceneSimple(targetSceneName);
  } else {
    // The flag waits for the load's callback. Set any earlier, it could let Update find the target
    // scene absent and come back at once.
    SceneLoader::LoadSceneAdditive(targetSceneName, m_excludeFromDisabling, Bind(this, [this] { m_isAway = true; }),
                                   true, true);
  }
}

void TriggerAreaSceneLoader::ComeBack() {
  // Camera and buttons are released, but m_canLoad stays false. A creature that returns inside the
  // zone has to leave it before the exit can fire again.
  m_isAway = false;
  CameraController::Instance()->TryStopFocusing(true);
  UIButtonsController::EnableButtons();
}

}  // namespace world
