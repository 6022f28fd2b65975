/*
 * Wobbles to draw the eye until a click asks the gate for a video. The gate answers from Update,
 * or at once in debug mode: Succeed passes the reward on to the popup, while Fail shakes the
 * button and lets it wobble again.
 */
#include "presentation/popups/popup_get_diamonds_watch_ad_btn.h"

#include "core/foundation/i_creature.h"
#include "core/sound/sound_interface.h"
#include "engine/tween/tween.h"

namespace presentation {

using core::SoundInterface;

namespace {

constexpr const char* REWARD_KEY = "WatchAdToGetDiamonds";
constexpr float WOBBLE_ANGLE = -1.5f;
constexpr float WOBBLE_TIME = 0.5f;
constexpr float SHAKE_ANGLE = -4;
constexpr float SHAKE_TIME = 0.1f;
constexpr int SHAKE_COUNT = 5;

}  // namespace

void PopupGetDiamondsWatchAdBtn::Initialize(Callback onWatched) {
  m_onWatched = std::move(onWatched);
  Wobble();
}

void PopupGetDiamondsWatchAdBtn::Wobble() {
  Tween::RotateZ(this, WOBBLE_ANGLE, WOBBLE_TIME).Ease(Ease::InSine).PingPong();
}

void PopupGetDiamondsWatchAdBtn::Clicked(const Pointer&) {
  SoundInterface::PlaySoundOneShot(core::UISounds::ClickGeneric);
  m_gate.Request(
      REWARD_KEY, [this] { Succeed(); }, [this] { Fail(); });
}

void PopupGetDiamondsWatchAdBtn::Succeed() {
  SoundInterface::PlayRandomWuffetVoice(core::ICreature::Transform());
  if (m_onWatched) m_onWatched();
}

void PopupGetDiamondsWatchAdBtn::Fail() {
  SoundInterface::PlaySoundOneShot(core::MinigameSounds::PlayhouseItemClickWrong);
  // The wobble must go first, or it would turn the button against the shake. It may stop at any
  // angle, so the angle is set back to 0 before the shake starts.
  Tween::Cancel(this);
  Owner().SetLocalEuler(Vec3(0));
  // The wobble was cancelled above, so it has to be started anew after the shake.
  Tween::RotateZ(this, SHAKE_ANGLE, SHAKE_TIME)
      .Ease(Ease::InBack)
      .PingPong(SHAKE_COUNT)
      .Then(this, &PopupGetDiamondsWatchAdBtn::Wobble);
}

}  // namespace presentation
