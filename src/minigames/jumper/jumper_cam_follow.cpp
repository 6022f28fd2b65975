/*
 * Moves the camera each frame towards a point offset from the creature. Started picks the offset
 * from the column's direction and, for a vertical column, first puts the camera 100 units along
 * it, so that the ordinary damping in Update produces the opening glide. Pausing stops this
 * movement only, since ZoomTo runs through a tween of its own.
 */
#include "minigames/jumper/jumper_cam_follow.h"

#include "engine/tween/tween.h"
#include "minigames/frame/minigame_base.h"
#include "minigames/jumper/jumper_platform_maker.h"
#include "presentation/hud/ui.h"

namespace minigames {

namespace {

/// How far ahead of the creature it keeps, by the way that the column grows.
constexpr float TOP_OFFSET = 15;
constexpr float BOTTOM_OFFSET = 6;
constexpr float H_OFFSET = 25;
/// Where the opening glide starts, along a column that grows upwards or downwards.
constexpr float GLIDE_DISTANCE = 100;

}  // namespace

void JumperCamFollow::Describe(Fields<JumperCamFollow>& fields) {
  fields.Optional("smoothSpeed", &JumperCamFollow::m_smoothSpeed);
}

void JumperCamFollow::Enabled() {
  m_initialZoom = GetCamera().orthographicSize;
  presentation::UI::SetCamera(GetComponent<Camera>());
}

void JumperCamFollow::Started() {
  if (const auto player = MinigameBase::Instance()) m_target = &player->Owner();
  // The maker takes over the island's direction in its Created, so that has to have run before
  // this.
  m_platformSpawnDirection = JumperPlatformMaker::Instance()->Direction();
  const float z = Owner().Position().z;
  switch (m_platformSpawnDirection) {
    case ScreenPosition::Top:
      m_currentOffset.y += TOP_OFFSET;
      Owner().SetPosition({0, GLIDE_DISTANCE, z});
      break;
    case ScreenPosition::Bottom:
      m_currentOffset.y -= BOTTOM_OFFSET;
      Owner().SetPosition({0, -GLIDE_DISTANCE, z});
      break;
    case ScreenPosition::Left:
      m_currentOffset.x -= H_OFFSET;
      break;
    case ScreenPosition::Right:
      m_currentOffset.x += H_OFFSET;
      break;
    case ScreenPosition::None:
      break;
  }
  m_isFollowing = true;
}

void JumperCamFollow::Update() {
  if (!m_isFollowing || !m_target) return;
  const Vec3 here = Owner().Position();
  Vec3 wanted = m_target->Position() + m_currentOffset;
  const bool isUpright =
      m_platformSpawnDirection == ScreenPosition::Top || m_platformSpawnDirection == ScreenPosition::Bottom;
  const bool isSideways =
      m_platformSpawnDirection == ScreenPosition::Left || m_platformSpawnDirection == ScreenPosition::Right;
  // In a vertical column the camera keeps its own x, so hops between left and right platforms do
  // not swing the view. A sideways column keeps y for the same reason.
  if (isUpright) wanted.x = here.x;
  if (isSideways) wanted.y = here.y;
  wanted.z = here.z;
  Vec3 place = here;
  // The velocity is kept between frames as the damping's memory, one component for each axis.
  place.x = SmoothDamp(here.x, wanted.x, m_currentCamVel.x, m_smoothSpeed, Time::Delta());
  place.y = SmoothDamp(here.y, wanted.y, m_currentCamVel.y, m_smoothSpeed, Time::Delta());
  Owner().SetPosition(place);
}

void JumperCamFollow::ZoomTo(float percentage, float duration) {
  Tween::Cancel(this);
  m_zoomDuration = duration;
  // The goal is measured from the size saved in Enabled, not from the current one: with an initial
  // size of 10, calling this twice with 0.6 still ends at 6.
  Tween::Value(this, GetCamera().orthographicSize, m_initialZoom * percentage, duration, [this](float size) {
    GetCamera().orthographicSize = size;
  }).Ease(Ease::OutCubic);
}

}  // namespace minigames
