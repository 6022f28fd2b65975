#pragma once

#include "core/sound/sounds.h"
#include "minigames/common.h"
#include "minigames/frame/minigame.h"
#include "minigames/spot/spot_correct_data.h"

namespace minigames {

class SpotCorrectHouse;

/// The island's playhouse, which opens the spot game in its own theme and pays what was earned there when it closes.
class SpotCorrect final : public Minigame {
 public:
  static void Describe(Fields<SpotCorrect>& fields);

  void Initialize() override;
  void SetToWaiting() override;
  void Begin() override;
  void Complete() override;
  void Reset() override;
  /// Pays the diamonds that the scene earned, whatever its outcome, in front of the playhouse.
  void SpawnDiamond() override;

  void ApplySettings() const;

 private:
  static constexpr float SOUND_VOLUME = 0.1f;
  static constexpr float DIAMOND_RISE = 0.5f;

  void Update() override;

  SpotMinigameTheme m_spotMinigameTheme = SpotMinigameTheme::Jungle;
  Ref<SpotCorrectHouse> m_house;
  core::MinigameSounds m_waitingSound = core::MinigameSounds::PlayhouseRattle;
};

}  // namespace minigames
