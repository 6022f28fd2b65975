/*
 * Mirrors the 2D bodies and colliders into a Box2D world on each step, lets it move them and
 * copies the result back, so the engine's own objects hold the state between steps. Solid
 * colliders become fixtures on their body's mirror, or on one still ground body; triggers get none
 * and are tested for overlap here. Both kinds of contact go to a tracker, whose list in turn
 * drives the effectors.
 */
#include "engine/physics/world_2d.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "engine/physics/body.h"
#include "engine/physics/layer_collisions.h"
#include "engine/physics/point_effector_2d.h"
#include "engine/physics/shape_2d.h"

namespace engine {
namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
/// A fixture is kept while its collider differs from it by less than this.
constexpr float SAME_SHAPE = 1e-3f;

ContactKind KindOf(const Collider2D& a, const Collider2D& b) {
  return ContactKindOf(a.isTrigger || b.isTrigger, a.AttachedBody().Get(), b.AttachedBody().Get());
}

bool LayersMeet(const Collider2D& a, const Collider2D& b) {
  return LayerCollisions::Meet(a.Owner().GetLayer(), b.Owner().GetLayer());
}

bool IsSameShape(const Geometry2D& a, const Geometry2D& b) {
  return std::abs(a.radius - b.radius) < SAME_SHAPE &&
         std::ranges::equal(a.points, b.points, [](Vec2 p, Vec2 q) { return glm::distance(p, q) < SAME_SHAPE; });
}

void Push(const Collider2D& area, const Collider2D& other, float seconds) {
  const Ref<PointEffector2D> effector = area.GetComponent<PointEffector2D>();
  if (!effector || !effector->IsActiveAndEnabled() || !effector->layers.Contains(other.Owner().GetLayer())) return;
  const Ref<Body2D> body = other.AttachedBody();
  if (other.isTrigger || !body || body->isKinematic) return;
  const Vec2 away = Normalized(body->Position() - Vec2(area.Owner().Position()));
  // A force of 10 on a mass of 2 adds 0.1 to the velocity over 0.02 seconds.
  body->velocity += away * (effector->force / body->mass * seconds);
}

}  // namespace

World2D& World2D::Get() {
  // Never destroyed, as colliders may be disabled while the program ends.
  static auto* world = new World2D;
  return *world;
}

World2D::World2D() : m_world(ToBox2D(Body::GRAVITY)) {
  // A resting body stays in the simulation instead of dropping out of it.
  m_world.SetAllowSleeping(false);
  m_world.SetContactListener(this);
  // A default definition makes a static body at the origin, so local and world points are the same
  // on it.
  const b2BodyDef still;
  m_ground = m_world.CreateBody(&still);
}

// Serials rise and new parts go to the end, so the list stays sorted, as Find needs. A serial is
// not used twice, so an old contact cannot be taken for a newer collider at the same address.
void World2D::Add(Collider2D& collider) { m_parts.push_back({&collider, ++m_lastSerial}); }

void World2D::Remove(Collider2D& collider) {
  const auto part = std::ranges::find(m_parts, &collider, &Part::collider);
  if (part->fixture) part->fixture->GetBody()->DestroyFixture(part->fixture);
  m_parts.erase(part);
}

void World2D::Add(Body2D& body) {
  const b2BodyDef blank;
  m_bodies.emplace_back(&body, m_world.CreateBody(&blank));
}

void World2D::Remove(Body2D& body) {
  const auto entry = std::ranges::find(m_bodies, &body, &std::pair<Body2D*, b2Body*>::first);
  // Destroying a body frees its fixtures too, so the parts must let go of them first. The parts
  // themselves stay, and the next mirroring gives them a new host.
  for (Part& part : m_parts) {
    if (part.fixture && part.fixture->GetBody() == entry->second) part.fixture = nullptr;
  }
  m_world.DestroyBody(entry->second);
  m_bodies.erase(entry);
}

void World2D::Step() {
  const float seconds = Time::Delta();
  // A paused frame leaves the tracked contacts as they are.
  if (seconds <= 0) return;

  std::vector<Tracker::Contact> contacts;
  if (!m_bodies.empty()) {
    // The order matters. Effectors change velocities before MirrorMotion copies them; bodies are
    // placed before their parts, whose points are taken in the body's space; and masses are worked
    // out once the fixtures exist. Triggers come after ReadBack, so that they see where the
    // objects have ended up.
    ApplyEffectors(seconds);
    for (const auto& [body, mirror] : m_bodies) MirrorPlacement(*body, *mirror);
    for (Part& part : m_parts) MirrorPart(part);
    for (const auto& [body, mirror] : m_bodies) MirrorMotion(*body, *mirror, seconds);
    m_world.Step(seconds, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    for (const auto& [body, mirror] : m_bodies) ReadBack(*body, *mirror);
    FindTriggers(contacts);
    FindCollisions(contacts);
  }
  m_tracker.Update(std::move(contacts), [this](const Tracker::Contact& contact) {
    // The serials are looked up before the colliders are touched, as a contact may outlast its
    // collider.
    if (!Find(contact.first.serial) || !Find(contact.second.serial)) return ContactKind::None;
    return KindOf(*contact.first.collider, *contact.second.collider);
  });
}

void World2D::PreSolve(b2Contact* contact, const b2Manifold*) {
  // Box2D forgets this setting after each step, so it is made anew every time, and a change of the
  // layer rules takes effect at once.
  contact->SetEnabled(LayersMeet(*PartOf(*contact->GetFixtureA()).collider, *PartOf(*contact->GetFixtureB()).collider));
}

const World2D::Part* World2D::Find(std::uint64_t serial) const {
  const auto part = std::ranges::lower_bound(m_parts, serial, {}, &Part::serial);
  return part != m_parts.end() && part->serial == serial ? &*part : nullptr;
}

// Fixtures carry the serial and not an address, because parts move in memory as the list changes.
// The fixture's part must still be listed.
const World2D::Part& World2D::PartOf(b2Fixture& fixture) const { return *Find(fixture.GetUserData().pointer); }

b2Body& World2D::HostOf(const Collider2D& collider) const {
  const auto entry = std::ranges::find(m_bodies, collider.AttachedBody().Get(), &std::pair<Body2D*, b2Body*>::first);
  return entry == m_bodies.end() ? *m_ground : *entry->second;
}

void World2D::ApplyEffectors(float seconds) {
  // These contacts date from the last update, so a push begins on the step after an overlap is
  // first found. Either side may carry the effector, so both are tried.
  for (const Tracker::Contact& contact : m_tracker.Contacts()) {
    if (contact.kind != ContactKind::Trigger || !Find(contact.first.serial) || !Find(contact.second.serial)) continue;
    Push(*contact.first.collider, *contact.second.collider, seconds);
    Push(*contact.second.collider, *contact.first.collider, seconds);
  }
}

void World2D::MirrorPart(Part& part) {
  b2Body& host = HostOf(*part.collider);
  Geometry2D geometry = part.collider->WorldGeometry();
  // In its host's space, a collider that merely moves with its body keeps the same points, so its
  // fixture and the contacts on it survive.
  for (Vec2& point : geometry.points) point = FromBox2D(host.GetLocalPoint(ToBox2D(point)));

  if (part.fixture) {
    // The comparison is with the geometry from which the fixture was made, so small changes add up
    // until they call for a new one.
    if (!part.collider->isTrigger && part.fixture->GetBody() == &host && IsSameShape(geometry, part.geometry)) return;
    part.fixture->GetBody()->DestroyFixture(part.fixture);
    part.fixture = nullptr;
  }
  if (part.collider->isTrigger) return;
  const Shape2D shape(geometry);
  if (!shape.Get()) return;

  b2FixtureDef definition;
  definition.shape = shape.Get();
  // The density only sets how the shapes weigh against each other; MirrorMotion then imposes the
  // body's own mass.
  definition.density = 1;
  definition.userData.pointer = part.serial;
  part.fixture = host.CreateFixture(&definition);
  part.geometry = std::move(geometry);
}

void World2D::MirrorPlacement(const Body2D& body, b2Body& mirror) {
  mirror.SetType(body.isKinematic ? b2_kinematicBody : b2_dynamicBody);
  mirror.SetFixedRotation(body.freezesRotation);
  mirror.SetTransform(ToBox2D(body.Position()), glm::radians(body.Owner().Euler().z));
}

void World2D::MirrorMotion(const Body2D& body, b2Body& mirror, float seconds) {
  // Undoes the scaling of the last step, so that the ratio below starts from the fixtures' own
  // mass: at 4 with an inertia of 2, a body mass of 2 gives an inertia of 1.
  mirror.ResetMassData();
  b2MassData mass;
  mirror.GetMassData(&mass);
  if (mass.mass > 0) mass.I *= body.mass / mass.mass;
  mass.mass = body.mass;
  mirror.SetMassData(&mass);

  const bool isSteered = body.m_destination.has_value();
  mirror.SetGravityScale(isSteered ? 0 : body.gravityScale);
  mirror.SetLinearDamping(isSteered ? 0 : body.drag);
  // A steered body gets the velocity that covers the way in this one step, 5 for 0.1 units in 0.02
  // seconds; gravity and damping are off, as they would change it.
  mirror.SetLinearVelocity(ToBox2D(isSteered ? (*body.m_destination - body.Position()) / seconds : body.velocity));
  mirror.SetAngularDamping(body.spinDrag);
  mirror.SetAngularVelocity(body.freezesRotation ? 0 : glm::radians(body.spin));
}

void World2D::ReadBack(Body2D& body, const b2Body& mirror) {
  // A destination lasts for one step, and the velocity that led there is not kept: the body's own
  // stays as it was.
  if (!std::exchange(body.m_destination, std::nullopt)) body.velocity = FromBox2D(mirror.GetLinearVelocity());
  body.spin = glm::degrees(mirror.GetAngularVelocity());

  Object& object = body.Owner();
  object.SetPosition(Vec3(FromBox2D(mirror.GetPosition()), object.Position().z));
  const Vec3 angles = object.Euler();
  // An unturned body still has the very angle that MirrorPlacement set, so its Euler angles are
  // spared a rounding trip.
  if (mirror.GetAngle() != glm::radians(angles.z))
    object.SetEuler({angles.x, angles.y, glm::degrees(mirror.GetAngle())});
}

// Box2D's own sensors notice only bodies that it moves itself.
void World2D::FindTriggers(std::vector<Tracker::Contact>& contacts) const {
  std::vector<Shape2D> shapes;
  for (const Part& part : m_parts) shapes.emplace_back(part.collider->WorldGeometry());
  for (std::size_t i = 0; i < m_parts.size(); ++i) {
    const Part& trigger = m_parts[i];
    if (!trigger.collider->isTrigger) continue;
    // Starts from the front, as the other part may be a solid one listed before the trigger.
    for (std::size_t j = 0; j < m_parts.size(); ++j) {
      const Part& other = m_parts[j];
      if (!shapes[i].Overlaps(shapes[j]) || !LayersMeet(*trigger.collider, *other.collider)) continue;
      if (KindOf(*trigger.collider, *other.collider) != ContactKind::Trigger) continue;
      contacts.push_back({{trigger.serial, trigger.collider}, {other.serial, other.collider}, ContactKind::Trigger});
    }
  }
}

void World2D::FindCollisions(std::vector<Tracker::Contact>& contacts) {
  for (b2Contact* contact = m_world.GetContactList(); contact; contact = contact->GetNext()) {
    const Part& a = PartOf(*contact->GetFixtureA());
    const Part& b = PartOf(*contact->GetFixtureB());
    // Box2D also lists pairs whose bounding boxes merely overlap. The layers are asked again
    // because PreSolve only stops the push, and the contact still counts as touching.
    if (!contact->IsTouching() || !LayersMeet(*a.collider, *b.collider)) continue;
    contacts.push_back({{a.serial, a.collider}, {b.serial, b.collider}, ContactKind::Collision});
  }
}

}  // namespace engine
