/*
 * Runs the level banner as a chain of routines. ShowLevelText writes the number and starts the
 * effects at once, while AnimateLevelText waits out the delay, grows the banner, lets AnimateText
 * pulse the letters and shrinks it when the last one reports back. All the steps after the delay
 * scale with the duration field.
 */
#include "minigames/spot/spot_correct_level_text.h"

#include "engine/particles/particle_emitter.h"
#include "engine/render/text_block.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"

namespace minigames {

void SpotCorrectLevelText::Describe(Fields<SpotCorrectLevelText>& fields) {
  fields.Required("levelTextObjects", &SpotCorrectLevelText::m_levelTextObjects);
  fields.Optional("rayObject", &SpotCorrectLevelText::m_rayObject);
  fields.Optional("particles", &SpotCorrectLevelText::m_particles);
  fields.Required("moveObject", &SpotCorrectLevelText::m_moveObject);
  fields.Optional("duration", &SpotCorrectLevelText::m_duration);
}

// Scale 0 keeps the banner out of sight until AnimateLevelText grows it.
void SpotCorrectLevelText::Created() { m_moveObject->SetLocalScale(0); }

void SpotCorrectLevelText::ShowLevelText(int level, float delay) {
  SetLevelText(level);
  ShowTextEffects();
  StartRoutine(AnimateLevelText(delay));
}

void SpotCorrectLevelText::SetLevelText(int level) {
  if (m_levelTextObjects.empty()) return;
  const std::string number = std::to_string(level);
  // Glow and letter both get the number, so that they keep matching; a part without a Label is
  // passed over.
  for (const Ref<Object>& letter : {m_levelTextObjects.back().glow, m_levelTextObjects.back().text}) {
    if (!letter) continue;
    if (const Ref<Label> label = letter->GetComponent<Label>()) label->text = number;
  }
}

void SpotCorrectLevelText::ShowTextEffects() {
  if (m_rayObject) StartRoutine(SpinRay());
  SetParticlesEmitting(true);
}

void SpotCorrectLevelText::SetParticlesEmitting(bool isEmitting) const {
  if (!m_particles) return;
  for (const Ref<ParticleEmitter>& emitter : m_particles->Owner().GetComponentsInChildren<ParticleEmitter>()) {
    isEmitting ? emitter->Play() : emitter->Stop();
  }
}

Routine SpotCorrectLevelText::SpinRay() {
  while (m_rayObject) {
    m_rayObject->Rotate({0, 0, RAY_SPEED * Time::Delta()});
    co_await NextFrame();
  }
}

Routine SpotCorrectLevelText::AnimateLevelText(float delay) {
  co_await Seconds(delay);
  Tween::Scale(m_moveObject, 1, GROW_SHARE * m_duration).Ease(Ease::OutQuad);
  // Shorter than the growth: at a duration of 1 the letters start to pulse after 0.1 s, while the
  // banner grows until 0.3 s.
  co_await Seconds(HOLD_SHARE * m_duration);
  const auto isDone = std::make_shared<bool>(false);
  StartRoutine(AnimateText([isDone] { *isDone = true; }));
  co_await Until([isDone] { return *isDone; });
  Tween::Scale(m_moveObject, 0, SHRINK_SHARE * m_duration).Ease(Ease::InBack);
  SetParticlesEmitting(false);
}

Routine SpotCorrectLevelText::AnimateText(std::function<void()> callback) {
  // The count is shared because this routine ends before its letters do: at a duration of 1 it
  // leaves 0.03 s after starting the last one, which pulses for 0.34 s.
  const auto remaining = std::make_shared<int>(static_cast<int>(m_levelTextObjects.size()));
  // With no letters nothing would count down, and AnimateLevelText would wait forever.
  if (*remaining == 0) callback();
  for (const LevelTextLetter& letter : m_levelTextObjects) {
    StartRoutine(AnimateLetter(letter.text, letter.glow, [remaining, callback] {
      if (--*remaining == 0) callback();
    }));
    co_await Seconds(LETTER_GAP_SHARE * m_duration);
  }
}

// The arguments are copies, since the routine goes on after the caller's statement has ended. The
// callback runs even when both parts are missing, or the count in AnimateText would never reach
// zero.
Routine SpotCorrectLevelText::AnimateLetter(Ref<Object> textObject, Ref<Object> glowObject,
                                            std::function<void()> callback) {
  const float pulse = PULSE_SHARE * m_duration;
  for (const Ref<Object>& part : {textObject, glowObject}) {
    if (part) Tween::Scale(part, PULSE_SCALE, pulse);
  }
  co_await Seconds(pulse);
  for (const Ref<Object>& part : {textObject, glowObject}) {
    if (!part) continue;
    // Clears any growth still running, so that it cannot pull against the return to normal size.
    Tween::Cancel(part);
    Tween::Scale(part, 1, pulse);
  }
  co_await Seconds(pulse);
  callback();
}

}  // namespace minigames
