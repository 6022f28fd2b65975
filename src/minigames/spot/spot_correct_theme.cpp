/*
 * Dresses the stage for one theme by swapping pictures and placing lights. On creation the theme
 * is settled before the two data lists are walked, because their entries are matched against
 * m_currentTheme. Lights start at scale zero and stay unseen until EnableLight gives one its
 * stored scale; Complete destroys them.
 */
#include "minigames/spot/spot_correct_theme.h"

#include "engine/render/sprite.h"

namespace minigames {

void SpotCorrectTheme::Describe(Fields<SpotCorrectTheme>& fields) {
  fields.Optional("themeData", &SpotCorrectTheme::m_themeData);
  fields.Optional("themeObjectsData", &SpotCorrectTheme::m_themeObjectsData);
  fields.Optional("currentTheme", &SpotCorrectTheme::m_currentTheme);
  fields.Optional("testTheme", &SpotCorrectTheme::m_testTheme);
}

void SpotCorrectTheme::Created() {
  m_themeObjects.clear();
  SetCurrentTheme();
  ApplyAppropriateThemeData();
}

void SpotCorrectTheme::SetCurrentTheme() {
  // With m_testTheme set, the theme from the described fields stays and the shared SpotCorrectData
  // value is ignored.
  if (!m_testTheme) m_currentTheme = SpotCorrectData::currentTheme;
}

void SpotCorrectTheme::ApplyAppropriateThemeData() {
  for (const SpotCorrectThemeDataStruct& data : m_themeData) ApplyThemeDataSet(data);
  for (const SpotCorrectThemeGameObjects& data : m_themeObjectsData) ApplyThemeDataSet(data);
}

void SpotCorrectTheme::ApplyThemeDataSet(const SpotCorrectThemeDataStruct& data) {
  for (const SpotCorrectThemeData& entry : data.dataSet) {
    if (entry.theme == m_currentTheme && data.assetToChange) data.assetToChange->picture = entry.themeSprite;
  }
}

void SpotCorrectTheme::ApplyThemeDataSet(const SpotCorrectThemeGameObjects& data) {
  for (const SpotCorrectThemeDataGameObjectStruct& entry : data.dataSet) {
    // A skipped entry takes no index, so levels count only the lights that were really made.
    if (entry.theme != m_currentTheme || !entry.position) continue;
    const Ref<Object> light = data.gameObjectToCreate.Instantiate(
        {.parent = Owner(), .position = entry.position->Position(), .rotation = Quat(1, 0, 0, 0)});
    light->SetLocalScale(0);
    // Pushed in step with the light below, so that one index finds both in EnableLight.
    m_lightScales.push_back(entry.position->LocalScale());
    m_themeObjects.push_back(light);
  }
}

void SpotCorrectTheme::EnableLight(int level) {
  if (level < 0 || level >= std::ssize(m_themeObjects)) return;
  if (m_themeObjects[level]) m_themeObjects[level]->SetLocalScale(m_lightScales[level]);
}

void SpotCorrectTheme::Complete() {
  for (const Ref<Object>& light : m_themeObjects) {
    if (light) light->Destroy();
  }
}

}  // namespace minigames
