/*
 * Stores the game-wide milestones and the access states of the home areas in one file. Reading and
 * resetting both assign a whole record over this one, so a new field with an initializer is reset
 * without further code, but needs its line in Describe() to be saved and loaded.
 */
#pragma once

#include "core/saves/object_data_base.h"
#include "core/saves/progress/home_area_access_state.h"

namespace core {

/// The milestones of the whole game.
class AchievementData final : public ObjectDataBase<AchievementData> {
 public:
  static void Describe(Fields<AchievementData>& fields) {
    fields.Optional("tutorialCompleted", &AchievementData::tutorialCompleted);
    fields.Optional("allHatchedIsReported", &AchievementData::allHatchedIsReported);
    fields.Optional("allUpgradedIsReported", &AchievementData::allUpgradedIsReported);
    fields.Optional("allCompletedIsReported", &AchievementData::allCompletedIsReported);
    // A file that lacks this key leaves the state at its initializer, Disabled.
    fields.Optional("homeDesertIceAreaAccessState", &AchievementData::homeDesertIceAreaAccessState);
    fields.Optional("homeDesertAreaAccessState", &AchievementData::homeDesertAreaAccessState);
    fields.Optional("homeIceAreaAccessState", &AchievementData::homeIceAreaAccessState);
    fields.Optional("homeFairytaleAreaAccessState", &AchievementData::homeFairytaleAreaAccessState);
  }

  // The assignment also replaces m_dataPath with the other record's empty one; DataPath() fills it
  // in again at its next use.
  void ReadFromFile() override { *this = TryReadData().value_or(AchievementData()); }
  void SaveToFile() override { WriteData(*this); }
  void ResetData() override { *this = AchievementData(); }

  bool tutorialCompleted = false;
  bool allHatchedIsReported = false;
  bool allUpgradedIsReported = false;
  bool allCompletedIsReported = false;
  HomeAreaAccessState homeDesertIceAreaAccessState = HomeAreaAccessState::Disabled;
  HomeAreaAccessState homeDesertAreaAccessState = HomeAreaAccessState::Disabled;
  HomeAreaAccessState homeIceAreaAccessState = HomeAreaAccessState::Disabled;
  HomeAreaAccessState homeFairytaleAreaAccessState = HomeAreaAccessState::Disabled;
};

}  // namespace core
