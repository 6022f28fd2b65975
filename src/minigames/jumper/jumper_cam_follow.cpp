#include "minigames/jumper/jumper_cam_follow.h"

#include "engine/tween/tween.h"
#include "minigames/frame/minigame_base.h"
#include "minigames/jumper/jumper_platform_maker.h"
#include "presentation/hud/ui.h"

namespace minigames {

constexpr float SMOOTH_TIME = 0.125f;
constexpr float TOP_OFFSET = 15;
constexpr float BOTTOM_OFFSET = 6;
constexpr float GLIDE_DISTANCE = 100;

void JumperCamFollow::Enabled() {
  m_initialZoom = GetCamera().orthographicSize;
  presentation::UI::SetCamera(GetComponent<Camera>());
}

void JumperCamFollow::Started() {
  m_target = &MinigameBase::Instance()->Owner();
  const bool descends = JumperPlatformMaker::Instance()->Direction() == ScreenPosition::Bottom;
  m_offset = descends ? -BOTTOM_OFFSET : TOP_OFFSET;
  Owner().SetPosition({0, descends ? -GLIDE_DISTANCE : GLIDE_DISTANCE, Owner().Position().z});
  m_isFollowing = true;
}

void JumperCamFollow::Update() {
  if (!m_isFollowing || !m_target) return;
  Vec3 place = Owner().Position();
  place.y = SmoothDamp(place.y, m_target->Position().y + m_offset, m_velocity, SMOOTH_TIME, Time::Delta());
  Owner().SetPosition(place);
}

void JumperCamFollow::ZoomTo(float percentage, float duration) {
  Tween::Cancel(this);
  Tween::Value(this, GetCamera().orthographicSize, m_initialZoom * percentage, duration, [this](float size) {
    GetCamera().orthographicSize = size;
  }).Ease(Ease::OutCubic);
}

}  // namespace minigames
