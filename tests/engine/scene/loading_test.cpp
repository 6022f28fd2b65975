/*
 * Checks how YAML becomes objects: templates with overrides, references between objects, copies
 * and the errors for faulty input. Bell has a field of each kind that the loader must fill, and
 * Chime stands for a nested structure in a list. The fixture registers the components and adds the
 * templates before each case, as the YAML refers to both by name.
 */
#include "probe.h"

namespace engine {
namespace {

// The values are -1, 0 and 7, so a name must be turned into its declared value and not into its
// place in the list.
enum class Tone { None = -1, Low, High = 7 };

struct Chime {
  static void Describe(Fields<Chime>& fields) {
    fields.Required("tone", &Chime::tone);
    fields.Optional("length", &Chime::length);
  }

  Tone tone = Tone::None;
  float length = 1;
};

struct Bell final : Component {
  static void Describe(Fields<Bell>& fields) {
    fields.Required("rope", &Bell::rope);
    fields.Optional("listener", &Bell::listener);
    fields.Optional("chimes", &Bell::chimes);
    fields.Optional("color", &Bell::color);
    fields.Optional("spare", &Bell::spare);
    fields.Optional("onRung", &Bell::OnRung);
  }

  Ref<Object> rope;
  Ref<Probe> listener;
  std::vector<Chime> chimes;
  Color color;
  Template<Bell> spare;
  Event<> OnRung;
};

class Loading : public testing::Test {
  void SetUp() override {
    RegisterComponents<Probe, EarlyProbe, Bell>();
    // Contains itself, so that loading it must end in an error rather than go on without end.
    test::AddAsset("templates/Loop.yaml", "children: [{template: Loop}]");
    test::AddAsset("templates/Plain.yaml", "name: Plain");
    // Here /Rope starts at the template's own root, so it still finds the rope when the bell is
    // placed deeper in a scene.
    test::AddAsset("templates/Props/Bell.yaml", R"(
Bell:
  rope: /Rope
  chimes: [{tone: Low}, {tone: High}]
  onRung: {target: Rope, call: Probe.Note, with: Pulled}
children:
  - {name: Rope, Probe: {enabled: false}})");
  }
};

TEST_F(Loading, APlacedTemplateKeepsItsOwnPathsAndTakesOverrides) {
  // In the scene's own text /Monk starts at the top of the scene. The keys under set reach further
  // in: chimes.1 is the second chime, and Rope/position belongs to a child.
  test::LoadSceneText(R"(
- name: Tower
  children:
    - template: Props/Bell
      Bell: {listener: /Monk, color: "#ff000080", spare: Props/Bell}
      set: {Bell.chimes.1.length: 3, Rope/position: [0, -2]}
- {name: Monk, EarlyProbe: {}})");

  const Ref<Bell> bell = Object::Find("Tower/Bell")->GetComponent<Bell>();
  EXPECT_EQ(bell->rope->Position(), Vec3(0, -2, 0));
  // An EarlyProbe satisfies a reference to Probe, its base class.
  EXPECT_EQ(bell->listener->Owner().name, "Monk");
  EXPECT_EQ(std::tuple(bell->chimes[1].tone, bell->chimes[1].length), std::tuple(Tone::High, 3));
  EXPECT_EQ(bell->color, (Color{1, 0, 0, 128.0f / 255}));
  // The spare comes from the plain template, so its rope lacks the offset of -2 that was set on
  // the placed bell.
  EXPECT_EQ(bell->spare.InstantiateAt({4, 0, 0})->rope->Position(), Vec3(4, 0, 0));
}

TEST_F(Loading, ACopyPointsAtItsOwnPartsAndAtTheSameOutsiders) {
  const Ref<Bell> original = Template<Bell>::Find("Props/Bell").Instantiate();
  original->listener = Object::Create("Monk").AddComponent<Probe>();
  const Ref<Bell> copy = original->Owner().Clone().GetComponent<Bell>();
  // The new name shows in the trace which rope was called. The copy's event must reach the copy's
  // own rope, while the listener outside stays shared.
  copy->rope->name = "NewRope";
  Probe::TakeTrace();
  copy->OnRung.Raise();

  EXPECT_EQ(Probe::TakeTrace(), "NewRope.Pulled");
  EXPECT_EQ(copy->listener, original->listener);
  EXPECT_EQ(copy->chimes.size(), 2u);
}

TEST_F(Loading, AFaultNamesFileLineAndCulpritAndLeavesNothingBehind) {
  // Each entry becomes the second line of an object's text, hence the test:2 in the message. A
  // single dot refers to the object itself, which has no Probe, and a bare value after Bell is
  // read as a path to an object.
  const std::pair<const char*, const char*> FAULTS[] = {
      {"Gong: {}", "unknown component 'Gong'"},
      {"colour: red", "no 'colour'"},
      {"layer: Sky", "unknown layer 'Sky'"},
      {"name: Again", "'name' stands twice"},
      {"Bell: {}", "needs 'rope'"},
      {"Bell: {rope: null}", "needs 'rope'"},
      {"Bell: Nowhere", "no object 'Nowhere'"},
      {"Bell: {rope: ., size: 2}", "no field 'size'"},
      {"Bell: {rope: ., listener: .}", "has no, Probe"},
      {"Bell: {rope: ., chimes: [{tone: Loud}]}", "unknown Tone 'Loud'"},
      {"Bell: {rope: ., chimes: [{length: 2}]}", "needs 'tone'"},
      {"Bell: {rope: ., spare: Plain}", "has no Bell"},
      {"Bell: {rope: ., onRung: {call: Bell.Crack}}", "no action 'Crack'"},
      {"template: Missing", "unknown template 'Missing'"},
      {"set: {Gone/active: false}", "no object 'Gone'"},
  };
  for (const auto& [line, reason] : FAULTS) {
    EXPECT_THAT(
        [text = std::string("name: A\n") + line] { test::Spawn(text); },
        testing::ThrowsMessage<LoadError>(testing::AllOf(testing::StartsWith("test:2: "), testing::HasSubstr(reason))));
  }
  EXPECT_THROW(test::Spawn("template: Loop"), LoadError);
  // Objects built before the fault was found must be gone as well.
  EXPECT_TRUE(Scenes::AllRoots().empty());
}

}  // namespace
}  // namespace engine
