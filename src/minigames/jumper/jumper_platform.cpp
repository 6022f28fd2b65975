/*
 * Runs a platform from landing to collapse. JumpOnPlatform collects the shard and may start the
 * Collapse routine, which tips the platform twice and then drops it, raising OnPlatformFell at
 * each stage, while JumpOffPlatform calls that off. SetPlatformType and InitializeFinal both work
 * from the landing point's current position, so the platform has to stand in its place before
 * either is called.
 */
#include "minigames/jumper/jumper_platform.h"

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "minigames/jumper/jumper_data.h"

namespace minigames {

namespace {

constexpr float FIRST_TILT_AFTER = 1;
constexpr float SECOND_TILT_AFTER = 0.5f;
constexpr float FIRST_TILT = 15;
constexpr float SECOND_TILT = 40;
constexpr float FIRST_DROP = 2;
constexpr float SECOND_DROP = 3;
constexpr float TILT_DURATION = 0.2f;
constexpr float BREAK_DROP = 50;
constexpr float BREAK_DURATION = 5.0f / 3;

}  // namespace

void JumperPlatform::Describe(Fields<JumperPlatform>& fields) {
  fields.Optional("animator", &JumperPlatform::m_animator);
  fields.Optional("jumpOnParticles", &JumperPlatform::m_jumpOnParticles);
  fields.Optional("jumpOffParticles", &JumperPlatform::m_jumpOffParticles);
  fields.Required("particlesPlayPosition", &JumperPlatform::m_particlesPlayPosition);
}

void JumperPlatform::Initialize() { m_platformTarget = FindTarget(); }

Object* JumperPlatform::FindTarget() const {
  const auto target = GetComponentInChildren<JumperPlatformTarget>();
  return target ? &target->Owner() : nullptr;
}

// Searches again when nothing is stored, and ends with the platform's own object, so it works
// before Initialize and on a platform without a marker.
Object& JumperPlatform::Target() const {
  if (m_platformTarget) return *m_platformTarget;
  Object* const found = FindTarget();
  return found ? *found : Owner();
}

void JumperPlatform::InitializeFinal(ScreenPosition screenPos) {
  const Vec3 offset = JumperData::settings.finalPlatformOffset;
  Vec3 target = TargetPosition();
  // Only the coordinate across the column is replaced. The maker has already added the offset
  // along the column when it placed the goal.
  if (screenPos == ScreenPosition::Top || screenPos == ScreenPosition::Bottom) target.x = offset.x;
  if (screenPos == ScreenPosition::Left || screenPos == ScreenPosition::Right) target.y = offset.y;
  Target().SetPosition(target);
  if (const auto sprite = GetComponentInChildren<Sprite>()) sprite->color.a = 0;
  m_shouldAnimate = false;
}

void JumperPlatform::SetPlatformType(ScreenPosition side) {
  m_direction = side;
  if (side == ScreenPosition::None) return;
  const bool isBeside = side == ScreenPosition::Left || side == ScreenPosition::Right;
  // Mirrors the landing point through the column's axis at 0: a left platform with its target at
  // (-5, 20) gets (5, 20).
  m_wrongPosition = TargetPosition() * (isBeside ? Vec3(-1, 1, 1) : Vec3(1, -1, 1));
}

void JumperPlatform::JumpOnPlatform(bool canFall) {
  if (m_shard) m_shard->Collect();
  if (canFall) m_collapse = StartRoutine(Collapse());
  Animate(m_jumpOnParticles, LAND);
}

void JumperPlatform::JumpOffPlatform() {
  // Both calls are needed: the first keeps later stages from starting, the second ends the tilt or
  // fall that is already running.
  m_collapse.Stop();
  Tween::Cancel(this);
  Animate(m_jumpOffParticles, LEAVE);
}

void JumperPlatform::Animate(const Template<ParticleEmitter>& particles, Preset preset) {
  if (!m_shouldAnimate) return;
  PlayParticles(particles);
  if (m_animator) m_animator->PerformTween(preset);
}

void JumperPlatform::PlayParticles(const Template<ParticleEmitter>& particles) const {
  if (particles) ParticleEmitter::PlayOnce(particles, {.position = m_particlesPlayPosition->Position()});
}

void JumperPlatform::Tilt(float degrees) {
  // A positive turn is counter-clockwise, which lowers the outer end of a platform on the left.
  // Any other side turns the opposite way.
  Tween::RotateZ(this, m_direction == ScreenPosition::Left ? degrees : -degrees, TILT_DURATION).Ease(Ease::OutCubic);
}

Routine JumperPlatform::Collapse() {
  // The stages start at 1 second, at 1 + 0.2 + 0.5 = 1.7 seconds, and a frame after 1.9 seconds.
  // Leaving before the first of them means that no drop is reported.
  Tween::Cancel(this);
  co_await Seconds(FIRST_TILT_AFTER);
  Tilt(FIRST_TILT);
  OnPlatformFell.Raise(this, FIRST_DROP, TILT_DURATION, false);
  co_await Seconds(TILT_DURATION);
  co_await Seconds(SECOND_TILT_AFTER);
  OnPlatformFell.Raise(this, SECOND_DROP, TILT_DURATION, false);
  Tilt(SECOND_TILT);
  co_await Seconds(TILT_DURATION);
  co_await NextFrame();
  OnPlatformFell.Raise(this, BREAK_DROP, BREAK_DURATION, true);
  // Only this stage moves the platform itself. The two before it tilt the platform and merely
  // report a drop for whoever stands on it.
  Tween::MoveY(this, Owner().Position().y - BREAK_DROP, BREAK_DURATION).Ease(Ease::InSine);
  co_await Seconds(BREAK_DURATION);
}

}  // namespace minigames
