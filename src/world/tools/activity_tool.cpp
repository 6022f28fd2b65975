/*
 * Moves a tool between hidden, idle, held and springing back with one state variable. Appearing,
 * hiding and releasing share a timer and the start values that StartAnimation records, so a new
 * animation takes over from the scale and position that an unfinished one reached. Each of them
 * ends in idle, the one state that accepts a press. Whatever ends a hold must also undo the tilt.
 */
#include "world/tools/activity_tool.h"

#include "engine/render/camera.h"

namespace world {
namespace {

using enum ActivityToolState;

constexpr float ANIM_DURATION = 0.25f;
constexpr Vec3 TILT{0, 0, 45};

}  // namespace

void ActivityTool::Initialize() {
  m_mainCam = Camera::Main();
  m_initialPosition = Owner().Position();
  Owner().SetLocalScale(0);
  SetToIdle();
}

void ActivityTool::Appear() { StartAnimation(STATE_APPEARING); }

void ActivityTool::Hide() {
  // Its release will be ignored, so it would come back tilted.
  if (IsToolPicked()) Owner().Rotate(-TILT);
  // This overwrites the picked state, so the tilt has to be undone first. A second Hide finds the
  // tool no longer picked and does not turn it again.
  StartAnimation(STATE_HIDING);
}

void ActivityTool::Pressed(const Pointer& pointer) {
  if (!IsToolIdle()) return;
  // The address is kept because FollowFinger reads the position anew each frame, so the pointer
  // must stay valid while the tool is held. SetToPicked reads it too, hence the order.
  m_evData = &pointer;
  SetToPicked();
}

void ActivityTool::Released(const Pointer&) {
  if (!IsToolPicked()) return;
  m_evData = nullptr;
  SetToReleased();
}

void ActivityTool::SetToPicked() {
  m_offset = m_mainCam->ScreenToWorld(Vec3(m_evData->position, RestDistance())) - Owner().Position();
  Owner().Rotate(TILT);
  m_state = STATE_PICKED;
}

void ActivityTool::SetToReleased() {
  Owner().Rotate(-TILT);
  StartAnimation(STATE_RELEASED);
}

void ActivityTool::Update() {
  if (IsToolPicked()) FollowFinger();
  if (!IsToolAppearing() && !IsToolHiding() && !IsToolReleased()) return;

  m_timer += Time::Delta();
  const float progress = m_timer / ANIM_DURATION;
  // Appearing changes only the scale, releasing only the position, and hiding both. After 0.1 of
  // the 0.25 seconds the progress is 0.4.
  if (!IsToolReleased()) Owner().SetLocalScale(Lerp(m_startScale, Vec3(IsToolAppearing() ? 1 : 0), progress));
  if (!IsToolAppearing()) Owner().SetPosition(Lerp(m_moveStartPosition, m_initialPosition, progress));
  if (progress >= 1) SetToIdle();
}

void ActivityTool::StartAnimation(ActivityToolState state) {
  m_timer = 0;
  m_startScale = Owner().LocalScale();
  m_moveStartPosition = Owner().Position();
  m_state = state;
}

void ActivityTool::FollowFinger() {
  const Ray ray = m_mainCam->ScreenToRay(m_evData->position);
  Owner().SetPosition(ray.origin + ray.direction * RestDistance() - m_offset);
}

float ActivityTool::RestDistance() const { return glm::distance(m_mainCam->Owner().Position(), m_initialPosition); }

}  // namespace world
