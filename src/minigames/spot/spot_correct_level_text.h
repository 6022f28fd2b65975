#pragma once

#include <functional>
#include <vector>

#include "engine/particles/particle_emitter.h"
#include "minigames/common.h"

namespace minigames {

/// One letter of the level banner: the letter and the glow behind it, which pulse together.
struct LevelTextLetter {
  static void Describe(Fields<LevelTextLetter>& fields) {
    fields.Required("text", &LevelTextLetter::text);
    fields.Optional("glow", &LevelTextLetter::glow);
  }

  Ref<Object> text;
  Ref<Object> glow;
};

/// The banner that announces each level: it grows in, its letters pulse one after another, and it shrinks away.
class SpotCorrectLevelText final : public Component {
 public:
  static void Describe(Fields<SpotCorrectLevelText>& fields);

  void ShowLevelText(int level, float delay);
  /// The last letter shows the number.
  void SetLevelText(int level);
  void ShowTextEffects();
  Routine AnimateLevelText(float delay);
  Routine AnimateText(std::function<void()> callback);
  Routine AnimateLetter(Ref<Object> textObject, Ref<Object> glowObject, std::function<void()> callback);
  Routine SpinRay();

 private:
  static constexpr float RAY_SPEED = 100;
  static constexpr float GROW_SHARE = 0.3f;
  static constexpr float HOLD_SHARE = 0.1f;
  static constexpr float SHRINK_SHARE = 0.2f;
  static constexpr float LETTER_GAP_SHARE = 0.03f;
  static constexpr float PULSE_SHARE = 0.17f;
  static constexpr float PULSE_SCALE = 1.25f;

  void Created() override;
  void SetParticlesEmitting(bool isEmitting) const;

  std::vector<LevelTextLetter> m_levelTextObjects;
  Ref<Object> m_rayObject;
  Ref<ParticleEmitter> m_particles;
  Ref<Object> m_moveObject;
  float m_duration = 1;
};

}  // namespace minigames
