#include "home/hatching/hatchbot9000_timer_display.h"

#include <algorithm>

#include "core/saves/home/resident_data.h"
#include "engine/base/wall_clock.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/world_text.h"
#include "engine/tween/tween.h"
#include "home/hatching/incubation_time_text.h"

namespace home {

namespace {

constexpr float SCALE_TIME = 0.5f;
/// The share of the screen's width that the plate keeps from its sides.
constexpr float SCREEN_MARGIN = 0.01f;

}  // namespace

void Hatchbot9000TimerDisplay::Describe(Fields<Hatchbot9000TimerDisplay>& fields) {
  fields.Required("text", &Hatchbot9000TimerDisplay::m_text);
}

void Hatchbot9000TimerDisplay::Initialize(const core::ResidentData& data, Callback onHatched) {
  if (Restart(data)) {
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
  m_finishAt = data.GetTimeStamp().AddSeconds(data.GetHatchDuration());
  SetText();
  const bool isTimeLeft = Remaining() >= 1;
  isTimeLeft ? Show() : Hide();
  return isTimeLeft;
}

void Hatchbot9000TimerDisplay::UpdateTimer() {
  SetText();
  KeepOnScreen();
  if (Remaining() > -1) return;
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
  if (!camera || !sprite) return;
  // While the robot's middle is in view, the plate slides along its top, by up to half its width, rather than be cut by
  // a side of a close view. A robot out of view keeps its plate over it.
  const float halfWidth = sprite->picture.Size().x / 2 * plate->WorldScale().x;
  if (halfWidth <= 0) return;
  const Vec3 middle = Owner().Position();
  const float seen = camera->WorldToViewport(middle).x;
  const float left = camera->WorldToViewport(middle - Vec3(halfWidth, 0, 0)).x;
  const float right = camera->WorldToViewport(middle + Vec3(halfWidth, 0, 0)).x;
  const float width = right - left;
  float shift = 0;
  if (width > 0 && seen >= 0 && seen <= 1) {
    if (left < SCREEN_MARGIN) shift = (SCREEN_MARGIN - left) / width;
    if (right > 1 - SCREEN_MARGIN) shift = (1 - SCREEN_MARGIN - right) / width;
  }
  const float offset = std::clamp(shift, -0.5f, 0.5f) * 2 * halfWidth / std::max(Owner().WorldScale().x, 0.01f);
  plate->SetLocalPosition({offset, plate->LocalPosition().y, plate->LocalPosition().z});
}

void Hatchbot9000TimerDisplay::SetText() { m_text->text = IncubationTimeText(Remaining()); }

}  // namespace home
