#include "core/scene_flow/menu_controller.h"

#include "core/saves/game_data.h"
#include "core/saves/island/island.h"
#include "core/scene_flow/loading_canvas.h"
#include "core/scene_flow/scene_loader.h"
#include "core/scene_flow/tutorial_funnel.h"
#include "engine/scene/scenes.h"

namespace core {

void MenuController::Describe(Fields<MenuController>& fields) {
  fields.Required("homeIslandName", &MenuController::m_homeIslandName);
  fields.Optional("tutorialSceneName", &MenuController::m_tutorialSceneName);
  fields.Action("LoadScene", &MenuController::LoadScene);
}

void MenuController::Started() {
  m_currentScene = !GameData::IsTutorialCompleted() ? m_tutorialSceneName : GameData::GetPlayerData()->lastScene;
  // The creature saves only where it lives: a saved scene of the start or of a minigame would open without it, and
  // leave nothing to go on from. A name of no scene goes on to the loader, which says so.
  const bool isItsPlace = ParseEnum<Island>(m_currentScene) || m_currentScene == m_tutorialSceneName;
  if (m_currentScene.empty() || (!isItsPlace && Scenes::Exists(m_currentScene))) m_currentScene = m_homeIslandName;
}

void MenuController::LoadScene() {
  if (!GameData::IsTutorialCompleted()) TutorialFunnel::Track("1_ClickedPlay");
  LoadingCanvas::EnableOverlay(ParseEnum<Island>(m_currentScene).value_or(Island::Home),
                               Bind(this, &MenuController::OpenCurrentScene));
}

void MenuController::OpenCurrentScene() {
  // A save that names no scene would otherwise leave the overlay over the menu in every run.
  if (!SceneLoader::LoadSceneSimple(m_currentScene)) SceneLoader::LoadSceneSimple(m_homeIslandName);
}

}  // namespace core
