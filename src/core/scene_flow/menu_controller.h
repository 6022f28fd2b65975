#pragma once

#include <string>

#include "core/common.h"

namespace core {

/// The title screen: decides where Play leads, and goes there behind the overlay.
class MenuController final : public Component {
 public:
  static void Describe(Fields<MenuController>& fields);

  /// What the Play button does.
  void LoadScene();

 private:
  void Started() override;

  void OpenCurrentScene();

  std::string m_homeIslandName;
  std::string m_tutorialSceneName = "Tutorial";
  std::string m_currentScene;
};

}  // namespace core
