/*
 * Checks which contact events colliders get as they move, switch, shrink, vanish or fall. Watch
 * gives an object a diary, and Step runs frames and takes the lines written since the last call,
 * so objects without a diary appear only as the other side. A trigger and a kinematic pet share
 * one spot from the start, so the first step reports their meeting unless a test prevents it.
 */
#include "engine/physics/body.h"
#include "physics_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Diary = ContactDiary<Collider>;

class Contacts : public PhysicsFixture {
 protected:
  static Object& Watch(std::string_view yaml) { return test::Spawn(yaml).AddComponent<Diary>().Owner(); }
  static std::vector<std::string> Step(int frames = 1) {
    test::StepFrames(frames);
    return Diary::Take();
  }

  Object& m_zone = Watch("{name: Zone, position: [50, 0, 0], SphereCollider: {radius: 5, isTrigger: true}}");
  Object& m_pet = Watch("{name: Pet, position: [50, 0, 0], CapsuleCollider: {}, Body: {isKinematic: true}}");
};

const auto BOTH_ENTER = ElementsAre("Zone enters Pet", "Pet enters Zone");

TEST_F(Contacts, FollowATeleportingBodyWithExitsFirst) {
  test::Spawn("{name: Scenery, position: [50, 0, 0], BoxCollider: {}}");
  test::Spawn("{name: Next, BoxCollider: {isTrigger: true}}");
  // The meeting is reported in the first of the three frames; the other two count as stays.
  // Scenery overlaps as well but, having no body and no trigger, adds no line.
  EXPECT_THAT(Step(3), BOTH_ENTER);
  EXPECT_EQ(m_zone.GetComponent<Diary>()->stays, 2);

  m_pet.SetPosition(Vec3(0));
  EXPECT_THAT(Step(), ElementsAre("Zone exits Pet", "Pet exits Zone", "Pet enters Next"));
}

TEST_F(Contacts, EndSilentlyAndBeginAnewWhenASideIsSwitched) {
  const Ref<Collider> area = m_zone.GetComponent<Collider>();
  // Each entry turns one side of the contact off and on: the zone, the pet's collider, the trigger
  // flag, the pet's body. Turning it off must write no exit.
  const std::function<void(bool)> switches[] = {
      [&](bool isOn) { m_zone.SetActive(isOn); },
      [&](bool isOn) { m_pet.GetComponent<Collider>()->SetEnabled(isOn); },
      [&](bool isOn) { area->SetTrigger(isOn); },
      [&](bool isOn) {
        // The cast to void gives both arms of the conditional the same type.
        isOn ? void(m_pet.AddComponent<Body>().isKinematic = true) : m_pet.GetComponent<Body>()->Destroy();
      },
  };
  Step();
  for (const auto& turn : switches) {
    turn(false);
    EXPECT_THAT(Step(2), IsEmpty());
    turn(true);
    // Either side may be told first after a switch, so the order is left open.
    EXPECT_THAT(Step(), testing::UnorderedElementsAre("Zone enters Pet", "Pet enters Zone"));
  }

  m_zone.SetActive(false);
  m_zone.SetActive(true);
  EXPECT_EQ(Step().size(), 2u) << "off and on within a frame";
  m_zone.Destroy();
  EXPECT_THAT(Step(2), IsEmpty());
}

TEST_F(Contacts, BeginWhenAZoneGrowsFromNothing) {
  m_zone.SetLocalScale(0);
  EXPECT_THAT(Step(), IsEmpty());
  m_zone.SetLocalScale(1);
  EXPECT_THAT(Step(), BOTH_ENTER);
}

TEST_F(Contacts, ReachBothSidesWhateverTheFirstDoes) {
  Watch("{name: Late, position: [50, 0, 0], BoxCollider: {isTrigger: true}}");
  // The first listener switches off the pet and destroys its own zone in mid-delivery. The pet
  // must still hear of this contact, while nothing of its overlap with Late may follow.
  m_zone.GetComponent<Diary>()->onEnter = [&] {
    m_pet.SetActive(false);
    m_zone.DestroyNow();
  };
  EXPECT_THAT(Step(2), BOTH_ENTER);
}

TEST_F(Contacts, ReachTheBodyOfAChildTriggerAndObeyTheLayerRules) {
  m_pet.SetActive(false);
  Object& bomb = Watch(R"({name: Bomb, position: [50, 0, 0], Body: {isKinematic: true},
                           children: [{name: Fuse, layer: Enemy, BoxCollider: {isTrigger: true}, SphereCollider: {}}]})");
  // Zone is on the default layer, which Enemy now ignores, so Fuse meets nothing until the rule's
  // object is switched off.
  Object& rules = test::Spawn("{name: Rules, LayerCollisions: {ignore: {Enemy: [Default]}}}");
  EXPECT_THAT(Step(), IsEmpty());

  rules.SetActive(false);
  bomb.Child(0).Components()[1]->SetEnabled(false);
  // The zone is told of the collider it met, Fuse, but on the other side the diary sits on Bomb,
  // the parent with the body.
  EXPECT_THAT(Step(), ElementsAre("Zone enters Fuse", "Bomb enters Zone"));
}

TEST_F(Contacts, FallingBodiesLandOnceAndRest) {
  m_pet.SetActive(false);
  test::Spawn("{name: Land, Outline: {points: [[-9, -9], [9, -9], [9, 9], [-9, 9]]}, GroundCollider: {}}");
  test::Spawn("{name: Slab, position: [50, -1, 0], BoxCollider: {size: [9, 2, 9]}}");
  for (const char* shape : {"SphereCollider: {}", "BoxCollider: {}", "CapsuleCollider: {height: 1}"}) {
    // Two starts are high above each floor and two already sink into it; both floors have their
    // top at 0. All must settle at 0.5, half the height of each shape, with a single hit and the
    // sideways drift gone.
    for (const Vec3 start : {Vec3(1, 60, 1), Vec3(1, 0, 1), Vec3(51, 60, 1), Vec3(51, -0.1f, 1)}) {
      SCOPED_TRACE(fmt::format("{} from {}", shape, start));
      // The zone reaches over the slab and would add lines of its own.
      m_zone.SetActive(false);
      Object& key = Watch(fmt::format("{{name: Key, Body: {{velocity: [0.3, 0, 0]}}, {}}}", shape));
      key.SetPosition(start);
      const std::string floor = start.x < 9 ? "Land" : "Slab";
      EXPECT_THAT(Step(300), ElementsAre("Key hits " + floor));
      EXPECT_NEAR(key.Position().y, 0.5f, 1e-3f);
      EXPECT_THAT(key.GetComponent<Body>()->velocity, IsAt(Vec3(0)));

      key.Move(UP);
      EXPECT_THAT(Step(), ElementsAre("Key leaves " + floor));
      key.DestroyNow();
    }
  }
}

}  // namespace
}  // namespace engine
