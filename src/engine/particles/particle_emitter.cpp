/*
 * Time drives everything here: AdvanceAll walks the roster of enabled emitters, and for each one
 * Advance lets EmitDue turn elapsed seconds into births, MoveParticles age and move what lives,
 * and Collide test the path just travelled. Particles are kept in the object's own coordinates or,
 * with isInWorld, in the world's; Emit converts them at birth and every later step relies on that.
 * Play, Stop, Pause and Clear merely set flags or empty lists across the family, and the next
 * Advance acts on them.
 */
#include "engine/particles/particle_emitter.h"

#include <stdexcept>

#include "engine/particles/particle_graphic.h"
#include "engine/physics/physics.h"
#include "engine/scene/roster.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr float PREWARM_STEP = 0.1f;
/// Successive particles set off this far apart, which fills a ring evenly where pure chance leaves clumps and gaps.
constexpr float GOLDEN_ANGLE = 137.5f;
// In degrees either way, so neighbours in time lie 131.5 to 143.5 degrees apart.
constexpr float BEARING_JITTER = 6;
/// How much of a particle's width is solid.
constexpr float SOLID_SHARE = 0.5f;

Random& Dice() {
  static Random random = Random::ForRun("particles");
  return random;
}

}  // namespace

void ParticleEmitter::Describe(Fields<ParticleEmitter>& fields) {
  fields.Base<Renderer>();
  fields.Base<ParticleStyle>();
  fields.Optional("rate", &ParticleEmitter::rate);
  fields.Optional("burst", &ParticleEmitter::burst);
  fields.Optional("bursts", &ParticleEmitter::bursts);
  fields.Optional("duration", &ParticleEmitter::duration);
  fields.Optional("loop", &ParticleEmitter::loop);
  fields.Optional("autoPlay", &ParticleEmitter::autoPlay);
  fields.Optional("prewarm", &ParticleEmitter::prewarm);
  fields.Optional("maxParticles", &ParticleEmitter::maxParticles);
  fields.Optional("simulationSpeed", &ParticleEmitter::simulationSpeed);
  fields.Optional("isInWorld", &ParticleEmitter::isInWorld);
  fields.Optional("destroyOnStop", &ParticleEmitter::destroyOnStop);
  fields.Optional("collidesWith", &ParticleEmitter::collidesWith);
  fields.Optional("color", &ParticleEmitter::color);
  fields.Action("Play", &ParticleEmitter::Play);
  fields.Action("Stop", &ParticleEmitter::Stop);
  fields.Action("Emit", &ParticleEmitter::Emit);
}

Ref<ParticleEmitter> ParticleEmitter::PlayOnce(const Template<ParticleEmitter>& effect, const Placement& placement) {
  if (!effect) return nullptr;
  const Ref<ParticleEmitter> emitter = effect.Instantiate(placement);
  emitter->destroyOnStop = true;
  // If autoPlay has already started the copy, Begin returns early and the opening burst is not
  // repeated.
  emitter->Play();
  return emitter;
}

void ParticleEmitter::Loaded() {
  // EmitDue ends at most one round in each call, so a round shorter than a step could not keep its
  // pace.
  if (duration < Time::STEP) throw std::invalid_argument("an emitter's duration must be a frame at least");
}

void ParticleEmitter::Enabled() {
  Roster<ParticleEmitter>::Join(*this);
  ChooseSurface();
  if (autoPlay) Begin();
}

void ParticleEmitter::Disabled() {
  Roster<ParticleEmitter>::Leave(*this);
  m_particles.clear();
  // Forgetting that it has played keeps destroyOnStop from destroying the object when it is
  // enabled again but not yet started.
  m_isEmitting = m_isPaused = m_hasPlayed = false;
}

void ParticleEmitter::ChooseSurface() {
  // Runs again when the parent changes. Outside a canvas the flag goes off while an earlier
  // graphic stays, and that graphic then draws nothing.
  m_isInCanvas = static_cast<bool>(GetComponentInParents<Canvas>(Search::All));
  if (!m_isInCanvas || GetComponent<ParticleGraphic>()) return;
  // The rectangle that comes with a graphic must not take over the placing of the object.
  const Vec3 position = Owner().LocalPosition();
  Owner().AddComponent<ParticleGraphic>();
  Owner().SetLocalPosition(position);
}

std::vector<Ref<ParticleEmitter>> ParticleEmitter::Family() const {
  std::vector<Ref<ParticleEmitter>> family = GetComponentsInChildren<ParticleEmitter>();
  std::erase_if(family, [](const Ref<ParticleEmitter>& e) { return !e->IsEnabled() || !e->Owner().IsActive(); });
  return family;
}

void ParticleEmitter::Play() {
  for (const Ref<ParticleEmitter>& emitter : Family()) {
    // Must be lifted separately, because Begin leaves an emitter alone that was paused in the
    // middle of emitting; that one goes on from its old m_time.
    emitter->m_isPaused = false;
    emitter->Begin();
  }
}

void ParticleEmitter::Stop() {
  // The pause is lifted too, since Advance skips a paused emitter and its last particles would
  // hang still.
  for (const Ref<ParticleEmitter>& emitter : Family()) emitter->m_isEmitting = emitter->m_isPaused = false;
}

void ParticleEmitter::Pause() {
  // An idle emitter is not marked, or particles given to it later by Emit would stand frozen.
  for (const Ref<ParticleEmitter>& emitter : Family()) emitter->m_isPaused = emitter->IsBusy();
}

void ParticleEmitter::Clear() {
  for (const Ref<ParticleEmitter>& emitter : Family()) emitter->m_particles.clear();
}

void ParticleEmitter::StopAndClear() {
  Stop();
  Clear();
}

bool ParticleEmitter::IsPlaying() const {
  return std::ranges::any_of(Family(), [](const Ref<ParticleEmitter>& emitter) { return emitter->IsBusy(); });
}

void ParticleEmitter::Begin() {
  if (m_isEmitting) return;
  m_isEmitting = m_hasPlayed = true;
  m_needsWarming = prewarm;
  // EmitDue takes a time of exactly 0 as the start of a round and fires the burst then.
  m_time = 0;
  m_owed = 0;
  m_bearing = Dice().Range(0.0f, 360.0f);
}

void ParticleEmitter::Emit(int count) {
  // Births above the limit are dropped, not postponed: with 290 alive and a limit of 300, Emit(20)
  // adds 10.
  for (int i = 0; i < count && std::ssize(m_particles) < maxParticles; ++i) {
    m_bearing = Repeat(m_bearing + GOLDEN_ANGLE + Dice().Range(-BEARING_JITTER, BEARING_JITTER), 360);
    Particle& particle = m_particles.emplace_back(Make(Dice(), m_bearing));
    if (!isInWorld) continue;
    particle.position = Owner().ToWorld(particle.position);
    // The 0 as fourth component keeps the object's position out of the velocity while its rotation
    // and scale still apply.
    particle.velocity = Owner().WorldMatrix() * Vec4(particle.velocity, 0);
    particle.size *= UnitOf(Owner().WorldMatrix());
  }
}

void ParticleEmitter::AdvanceAll() {
  Roster<ParticleEmitter>::ForEach(
      [](ParticleEmitter& emitter) { emitter.Advance(Time::Delta() * emitter.simulationSpeed); });
}

void ParticleEmitter::Advance(float seconds) {
  if (m_isPaused) return;
  if (IsBusy()) {
    if (std::exchange(m_needsWarming, false)) {
      // Runs through the longest possible life, so a life of [1, 2] takes 20 steps. The larger end
      // is sought because a range may be written either way round. Collisions are not tested in
      // these steps.
      for (int i = 0; static_cast<float>(i) * PREWARM_STEP < std::max(life.from, life.to); ++i) Simulate(PREWARM_STEP);
    }
    Simulate(seconds);
    // Has to follow Simulate with the same seconds, as it works back from the new positions to
    // where the step began.
    if (collidesWith.bits != 0) Collide(seconds);
  } else if (destroyOnStop && m_hasPlayed && !IsPlaying()) {
    Owner().Destroy();
  }
}

void ParticleEmitter::Simulate(float seconds) {
  // Emitting comes first, so newborn particles already move and age in this step.
  if (m_isEmitting) EmitDue(seconds);
  MoveParticles(seconds);
}

void ParticleEmitter::EmitDue(float seconds) {
  // A step of 0 would leave m_time at 0 and fire the opening burst again at the next call.
  if (seconds <= 0) return;
  m_owed += rate * seconds;
  // At a rate of 25, a step of 0.1 earns 2.5: two are born and 0.5 is carried over, so the next
  // step gives three. The tolerance lets through a sum that rounding left just short of a whole
  // number.
  const float whole = std::floor(m_owed + Time::TOLERANCE);
  m_owed -= whole;
  Emit(static_cast<int>(whole));

  const float from = std::exchange(m_time, m_time + seconds);
  const bool ends = m_time >= duration - Time::TOLERANCE;
  if (from == 0) Emit(burst);
  for (const auto& [time, count] : bursts) {
    // Each step covers the times from its start up to, but not including, its end, so no burst
    // falls into two steps. The last step also takes what remains: with a duration of 1, a burst
    // at 1 would otherwise never come.
    if (time >= from && (time < m_time || ends)) Emit(count);
  }
  if (!ends) return;
  // The excess is dropped rather than carried over, because the next round is recognised by a time
  // of exactly 0.
  m_time = 0;
  m_isEmitting = loop;
}

void ParticleEmitter::MoveParticles(float seconds) {
  const Quat rotation = Owner().Rotation();
  // Gravity counts in the object's units in both cases. World particles need the scale put in
  // here; local ones get it from the object's matrix, but need the world's down turned into the
  // object's axes.
  const Vec3 down = isInWorld ? -UP * UnitOf(Owner().WorldMatrix()) : glm::inverse(rotation) * -UP;
  const Vec3 fall = down * gravity * seconds;
  // An exponential makes the loss independent of the step: two half steps keep as much as one
  // whole.
  const float kept = std::exp(-drag * seconds);

  const Vec3 orbitAxis = shape == EmitShape::Circle ? FORWARD : UP;
  const Quat turn = glm::angleAxis(glm::radians(orbit * seconds), isInWorld ? rotation * orbitAxis : orbitAxis);
  const Vec3 middle = isInWorld ? Owner().Position() : Vec3(0);

  for (Particle& particle : m_particles) {
    particle.age += seconds;
    particle.angle += particle.spin * seconds;
    particle.velocity = particle.velocity * kept + fall;
    particle.position += particle.velocity * seconds;
    if (orbit == 0) continue;
    particle.position = middle + turn * (particle.position - middle);
    // The velocity turns along with the position; otherwise particles would keep their old heading
    // and drift out of the orbit.
    particle.velocity = turn * particle.velocity;
  }
  std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleEmitter::Collide(float seconds) {
  const Mat4 toWorld = SpaceToWorld();
  const QueryFilter solids{.layers = collidesWith, .hitsTriggers = false};
  std::vector<Ref<Object>> struck;
  std::erase_if(m_particles, [&](const Particle& particle) {
    const Vec3 step = toWorld * Vec4(particle.velocity * seconds, 0);
    // The ray starts where the particle was before this step, so thin colliders are not jumped
    // over.
    const Ray path{Vec3(toWorld * Vec4(particle.position, 1)) - step, Normalized(step)};
    // Half the solid width: a particle of size 1 at scale 1 sweeps a radius of 0.25.
    const float solidRadius = particle.size * UnitOf(toWorld) * SOLID_SHARE / 2;
    std::array<Hit, 4> room;
    bool ends = false;
    for (const Hit& hit : Physics::SweepSphere(path, solidRadius, glm::length(step), room, solids)) {
      if (std::ranges::count(struck, hit.object.Id(), &Ref<Object>::Id) == 0) struck.push_back(hit.object);
      // A distance of 0 means that the sweep began in contact. The object is still told, but the
      // particle lives on unless a further hit lies ahead.
      ends = hit.distance > 0;
      if (ends) break;
    }
    return ends;
  });
  // Handlers run only after the removal is done, since they may call Emit or Clear and change the
  // list. One may also destroy an object that is still waiting here, hence the test.
  for (const Ref<Object>& object : struck) {
    if (object) Report(*object);
  }
}

void ParticleEmitter::Report(Object& struck) {
  for (const Ref<ParticleHitHandler>& handler : struck.GetComponents<ParticleHitHandler>()) {
    if (!handler || !handler.As<Component>()->IsActiveAndEnabled()) continue;
    RunGuarded("ParticlesHit", [&] { handler->ParticlesHit(*this); });
  }
}

Mat4 ParticleEmitter::SpaceToWorld() const { return isInWorld ? Mat4(1) : Owner().WorldMatrix(); }

// Measures the x axis alone, so a scale of [2, 3, 1] counts as 2.
float ParticleEmitter::UnitOf(const Mat4& matrix) { return glm::length(Vec3(matrix[0])); }

}  // namespace engine
