#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "minigames/common.h"
#include "minigames/spot/spot_correct_data.h"

namespace minigames {

/// A picture of the stage in one theme.
struct SpotCorrectThemeData {
  static void Describe(Fields<SpotCorrectThemeData>& fields) {
    fields.Required("theme", &SpotCorrectThemeData::theme);
    fields.Required("themeSprite", &SpotCorrectThemeData::themeSprite);
  }

  SpotMinigameTheme theme = SpotMinigameTheme::Jungle;
  Picture themeSprite;
};

/// A piece of the stage and its picture in each theme.
struct SpotCorrectThemeDataStruct {
  static void Describe(Fields<SpotCorrectThemeDataStruct>& fields) {
    fields.Required("assetToChange", &SpotCorrectThemeDataStruct::assetToChange);
    fields.Required("dataSet", &SpotCorrectThemeDataStruct::dataSet);
  }

  Ref<Sprite> assetToChange;
  std::vector<SpotCorrectThemeData> dataSet;
};

/// Where one light of a theme goes; the marker's scale is the light's.
struct SpotCorrectThemeDataGameObjectStruct {
  static void Describe(Fields<SpotCorrectThemeDataGameObjectStruct>& fields) {
    fields.Required("theme", &SpotCorrectThemeDataGameObjectStruct::theme);
    fields.Optional("position", &SpotCorrectThemeDataGameObjectStruct::position);
  }

  SpotMinigameTheme theme = SpotMinigameTheme::Jungle;
  Ref<Object> position;
};

/// A light and the places where each theme has one.
struct SpotCorrectThemeGameObjects {
  static void Describe(Fields<SpotCorrectThemeGameObjects>& fields) {
    fields.Required("gameObjectToCreate", &SpotCorrectThemeGameObjects::gameObjectToCreate);
    fields.Required("dataSet", &SpotCorrectThemeGameObjects::dataSet);
  }

  Template<> gameObjectToCreate;
  std::vector<SpotCorrectThemeDataGameObjectStruct> dataSet;
};

/// Dresses the stage in the playhouse's theme and turns on one more light for each level.
class SpotCorrectTheme final : public Component {
 public:
  static void Describe(Fields<SpotCorrectTheme>& fields);

  void EnableLight(int level);
  /// Takes the lights down at the end of the game.
  void Complete();
  void SetCurrentTheme();
  void ApplyAppropriateThemeData();
  void ApplyThemeDataSet(const SpotCorrectThemeDataStruct& data);
  void ApplyThemeDataSet(const SpotCorrectThemeGameObjects& data);

  SpotMinigameTheme CurrentTheme() const { return m_currentTheme; }
  const std::vector<Ref<Object>>& Lights() const { return m_themeObjects; }

 private:
  void Created() override;

  std::vector<SpotCorrectThemeDataStruct> m_themeData;
  std::vector<SpotCorrectThemeGameObjects> m_themeObjectsData;
  SpotMinigameTheme m_currentTheme = SpotMinigameTheme::Jungle;
  bool m_testTheme = false;
  std::vector<Ref<Object>> m_themeObjects;
  std::vector<Vec3> m_lightScales;
};

}  // namespace minigames
