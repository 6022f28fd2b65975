/*
 * Counts down to the moment an egg is ready, taken from the record's start time and hatch
 * duration. The robot calls Initialize as incubation begins, UpdateTimer in each incubating frame,
 * and DataChangedUpdateValues when its popup closes.
 */
#include "home/hatching/hatchbot9000_timer_display.h"

#include "core/saves/home/resident_data.h"
#include "engine/base/wall_clock.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/world_text.h"
#include "engine/tween/tween.h"
#include "home/hatching/incubation_time_text.h"
#include "presentation/widgets/uncut_sign.h"

namespace home {

namespace {

constexpr float SCALE_TIME = 0.5f;

}  // namespace

void Hatchbot9000TimerDisplay::Describe(Fields<Hatchbot9000TimerDisplay>& fields) {
  fields.Required("text", &Hatchbot9000TimerDisplay::m_text);
}

void Hatchbot9000TimerDisplay::Initialize(const core::ResidentData& data, Callback onHatched) {
  if (Restart(data)) {
    // The new callback replaces an earlier one, so a second start does not report twice.
    OnHatched.Clear();
    OnHatched.Add(std::move(onHatched));
  } else if (onHatched) {
    onHatched();
  }
}

void Hatchbot9000TimerDisplay::DataChangedUpdateValues(const core::ResidentData& data) {
  if (!Restart(data)) OnHatched.Raise();
}

bool Hatchbot9000TimerDisplay::Restart(const core::ResidentData& data) {
  // A start 600 seconds ago with a duration of 3600 finishes 3000 seconds from now.
  m_finishAt = data.GetTimeStamp().AddSeconds(data.GetHatchDuration());
  SetText();
  // With 0.6 seconds left this is already false, and the callers report the end themselves.
  const bool isTimeLeft = Remaining() >= 1;
  isTimeLeft ? Show() : Hide();
  return isTimeLeft;
}

void Hatchbot9000TimerDisplay::UpdateTimer() {
  SetText();
  if (Remaining() > -1) return;
  // The timer does not stop itself: the listener has to end the calls, as the robot does by
  // leaving Incubating, or this would be raised again in the next frame.
  OnHatched.Raise();
  Hide();
}

double Hatchbot9000TimerDisplay::Remaining() const { return m_finishAt.SecondsSince(WallClock::Now()); }

void Hatchbot9000TimerDisplay::Show() { Tween::Scale(this, 1, SCALE_TIME).Ease(Ease::OutQuad); }

void Hatchbot9000TimerDisplay::Hide() { Tween::Scale(this, 0, SCALE_TIME).Ease(Ease::OutQuad); }

void Hatchbot9000TimerDisplay::KeepOnScreen() {
  const Ref<Object> plate = m_text->Owner().Parent();
  const Ref<Camera> camera = Camera::Main();
  const Ref<Sprite> sprite = plate ? plate->GetComponent<Sprite>() : nullptr;
  // Only the sliding is skipped without a camera, plate or sprite; the countdown goes on.
  if (!camera || !sprite) return;
  // The plate slides about the robot's top rather than be cut by an edge of a close view.
  plate->SetLocalPosition(Vec3(0));
  presentation::SlideUncut(*camera, *sprite, Owner().Position(), *plate);
}

void Hatchbot9000TimerDisplay::SetText() { m_text->text = IncubationTimeText(Remaining()); }

}  // namespace home
