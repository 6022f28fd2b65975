/*
 * Sends a moving body through a trigger zone and records, as text, which of the zone's listeners
 * ran. Place builds the zone and registers the enter listener, so it comes before Visit, which
 * hands back the text heard and empties it for the next visit.
 */
#include "core/contacts/collider_events.h"

#include "app/game.h"
#include "support/engine_test.h"

namespace core {
namespace {

class Wanted final : public Component {};

class ContactRelay : public testing::Test {
 protected:
  void SetUp() override { app::InstallGame(); }

  void Place(std::string_view fields) {
    const std::string zone =
        fmt::format("{{name: Zone, SphereCollider: {{radius: 2, isTrigger: true}}, ColliderEvents: {}}}", fields);
    relay = test::Spawn(zone).GetComponent<ColliderEvents>();
    relay->RegisterTriggerEvent(TriggerEvent::TriggerEnter, [this] { m_heard += "in "; });
  }

  /// What the listeners hear of something that passes through the zone.
  std::string Visit(bool isWanted) {
    Object& visitor = test::Spawn("{name: Visitor, SphereCollider: {radius: 1}, Body: {isKinematic: true}}");
    if (isWanted) visitor.AddComponent<Wanted>();
    test::StepFrames(3);
    // The radii add up to 3, so at x = 20 the spheres are apart again and an exit can be heard.
    visitor.SetPosition({20, 0, 0});
    test::StepFrames(3);
    return std::exchange(m_heard, {});
  }

  Ref<ColliderEvents> relay;
  std::string m_heard;
};

TEST_F(ContactRelay, OneListenersTypeNarrowsItForAllAndPausesSilenceIt) {
  Place("{}");
  EXPECT_EQ(Visit(false), "in ");
  relay->RegisterTriggerEvent<Wanted>(TriggerEvent::TriggerExit, [this] { m_heard += "out"; });
  // Naming Wanted for the exit listener also silenced the enter listener, which was registered
  // without a type.
  EXPECT_EQ(Visit(false), "");
  relay->PauseCollisionEvents();
  EXPECT_EQ(Visit(true), "in out");
  relay->PauseTriggerEvents();
  EXPECT_EQ(Visit(true), "");
  relay->UnpauseEvents();
  EXPECT_EQ(Visit(true), "in out");
  relay->ClearEvents();
  EXPECT_EQ(Visit(true), "");
}

TEST_F(ContactRelay, CanIgnoreAllButTheCreature) {
  Place("{onlyCharacter: true}");
  EXPECT_EQ(Visit(true), "");
}

}  // namespace
}  // namespace core
