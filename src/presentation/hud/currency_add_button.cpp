/*
 * Answers a click with a sound and a short pulse, and keeps a movement hold from press to release.
 */
#include "presentation/hud/currency_add_button.h"

#include "core/sound/sound_interface.h"
#include "engine/tween/tween.h"

namespace presentation {

namespace {

constexpr float PULSE_SCALE = 1.1f;
constexpr float GROW_TIME = 0.15f;
constexpr float SHRINK_TIME = 0.3f;

}  // namespace

void CurrencyAddButton::Pressed(const Pointer&) {
  if (isEnabled) m_hold.Take();
}

// Does not ask isEnabled, so a hold taken before the button was disabled is still let go.
void CurrencyAddButton::Released(const Pointer&) { m_hold.Release(); }

void CurrencyAddButton::Clicked(const Pointer& pointer) {
  if (!isEnabled) return;
  core::SoundInterface::PlaySoundOneShot(core::UISounds::ClickGeneric);
  // Ends a pulse still under way. The new one is scaled from m_initScale, so quick clicks don't
  // make the button grow.
  Tween::Cancel(this);
  Tween::Sequence({Tween::Scale(this, m_initScale * PULSE_SCALE, GROW_TIME).Ease(Ease::OutCubic),
                   Tween::Scale(this, m_initScale, SHRINK_TIME).Ease(Ease::OutCubic)});
  Released(pointer);
}

}  // namespace presentation
