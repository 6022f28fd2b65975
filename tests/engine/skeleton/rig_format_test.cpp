/*
 * Checks the rig format from both ends: the text that ReadRig turns into curves, slots and events,
 * and the encoded bytes that are packaged with the game. Most cases append animations to the small
 * rig from ToyRig and sample the resulting pose. The RigFile cases need the packaged assets and
 * compare or damage their bytes.
 */
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/assets/atlas.h"
#include "engine/skeleton/format/rig_file.h"
#include "engine/skeleton/format/rig_reader.h"
#include "support/engine_test.h"
#include "toy_rig.h"

namespace engine {
namespace {

using test::ToyRig;
using ::testing::HasSubstr;

// Apply writes only what the animation moves, so it starts from a copy of the rest pose and the
// other channels keep their rest values.
Pose PoseAt(const Rig& rig, std::string_view animation, float time) {
  Pose pose = rig.restPose;
  rig.Animation(animation).Apply(time, pose);
  return pose;
}

TEST(RigFormat, ValuesGiveTheirCurves) {
  struct Case {
    const char* lines;
    float time;
    float expected;
  };
  // A curve keyed only at 0.5 starts from rest and returns to it by the end, unless hold keeps the
  // last value. For the first wave, 0.375 of two periods is three quarters of one, where the sine
  // is -1: 1 - 8 = -7. Easing in squares the time, so half way gives 0.25 of 10.
  const Case cases[] = {
      {"body.x: 7", 0.3f, 7},
      {"body.x: {0.5: 10}", 0, 0},
      {"body.x: {0.5: 10}", 0.25f, 5},
      {"body.x: {0.5: 10}", 1, 0},
      {"body.x: {0.5: 10}, hold: true", 1, 10},
      {"body.x: {0: 4, 0.5: 10}", 1, 4},
      {"body.x: {end: 10 linear}", 0.2f, 2},
      {"body.x: {end: 10 in}", 0.5f, 2.5f},
      {"body.x: {0.5: 10 step}", 0.495f, 0},
      {"body.x: {0.1: 10, 0.9: 10}", 0.2f, 10},
      {"body.x: [0, 6, 2]", 0.5f, 6},
      {"body.x: wave 8 x2 around 1", 0.375f, -7},
      {"body.x: wave 8 late 0.25", 0.5f, 8},
      {"body.x: hop 8 from 0.5 to 0.9", 0.7f, 8},
      {"body.x: hop 8 from 0.5 to 0.9", 0.3f, 0},
      {"body.x: ramp 360", 1, 360},
      {"body.x: 1, body.x+: 2", 0, 3},
      {"with: _Slide", 0.5f, 5},
      {"with: _Slide x2", 0.75f, 5},
      {"with: _Slide reversed mirrored", 0.2f, -8},
      {"with: _Slide from 0.2 to 0.4", 0.9f, 10},
      {"with: _Aside from 0.2 to 0.4", 0.9f, 0},
      {"_Aside: {0.5: 0.5}, body.x: 1", 0.5f, 11},
  };
  for (const auto& [lines, time, expected] : cases) {
    // An animation that is mixed in is stretched to the length of A, so half way through _Slide
    // gives 5 at 0.5, and x2 plays it twice in that time. A weight of 0.5 on _Aside adds 10 to the
    // 1 of body.x, which gives 11.
    const Rig rig = ToyRig(fmt::format(
        "  _Aside: {{body.x: 20}}\n  _Slide: {{length: 4, body.x: [0, 10 linear]}}\n  A: {{length: 1, {}}}", lines));
    EXPECT_NEAR(PoseAt(rig, "A", time).At(Channel::X, rig.BoneIndex("body")), expected, 0.1f)
        << lines << " at " << time;
  }
}

TEST(RigFormat, MirroringSwapsSidesPartsAndEvents) {
  const Rig rig = ToyRig(R"(
  ThrowRight: {length: 1, arm_r.turn: 30, eye_r.show: eye_r_shut, arm_r.above: head, events: {0.4: BallRight}}
  _Hidden: {}
  ThrowLeft: ThrowRight mirrored
  Both: {length: 2, arm_lr.turn: 10, with: ThrowRight x2})");

  const Pose left = PoseAt(rig, "ThrowLeft", 0.5f);
  // Mirroring moves the turn to the other arm and reverses its sign. Names of pictures and events
  // change sides too.
  EXPECT_EQ(left.At(Channel::Turn, rig.BoneIndex("arm_l")), -30);
  EXPECT_EQ(left.At(Channel::Turn, rig.BoneIndex("arm_r")), 0);
  EXPECT_EQ(rig.attachments[left.Choice(Channel::Show, rig.SlotIndex("eye_l"))].name, "eye_l_shut");
  EXPECT_EQ(left.Choice(Channel::Above, rig.SlotIndex("arm_l")), rig.SlotIndex("head"));
  EXPECT_EQ(rig.Animation("ThrowLeft").events.at(0).name, "BallLeft");

  // A turn of 10 on arm_lr is mirrored for the right arm, so it adds -10 to the 30 of ThrowRight.
  EXPECT_EQ(PoseAt(rig, "Both", 0).At(Channel::Turn, rig.BoneIndex("arm_r")), 20);
  // Played twice within 2 seconds, each run lasts 1, so the event at 0.4 comes again at 1.4.
  EXPECT_FLOAT_EQ(rig.Animation("Both").events.at(1).time, 1.4f);
  // The name that begins with an underscore is left out, and the others keep their order.
  ASSERT_EQ(rig.animations.size(), 3U);
  EXPECT_EQ(rig.animations[1].name, "ThrowLeft");
}

TEST(RigFormat, FaultsNameTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"bdy.x: 1", "unknown bone 'bdy'"},
      {"body.spin: 1", "unknown channel 'spin'"},
      {"body.x: {0.5: 1, 0.2: 2}", "in order"},
      {"body.x: {1.5: 1}", "outside the length"},
      {"body.x: {0.5: 1 outt}", "unexpected 'outt'"},
      {"body.x: wave", "missing"},
      {"body.x: wave 3 from 0.8 to 0.2", "in order"},
      {"cracks.show: crack9", "cannot show 'crack9'"},
      {"head.tint: red", "not a colour"},
      {"with: Later", "earlier animation"},
  };
  for (const auto& [line, reason] : cases) {
    // The faulty line is the third one appended here, so the expected 22 depends on the number of
    // lines that ToyRig puts before it.
    EXPECT_THAT([line = line] { ToyRig(fmt::format("  A:\n    length: 1\n    {}", line)); },
                ::testing::ThrowsMessage<LoadError>(::testing::AllOf(HasSubstr("toy.yaml:22"), HasSubstr(reason))));
  }
}

TEST(RigFormat, APartThatNoDrawingHasIsAFault) {
  // The picture's name is made of the art and the slot. Only toy/head exists, so the slot on the
  // fourth line is the fault.
  const Node file = Node::Parse("art: toy\nslots:\n  head: root\n  tial: root", "toy.yaml");
  EXPECT_THAT([&] { ReadRig("toy", file, [](const std::string& picture) { return picture == "toy/head"; }); },
              ::testing::ThrowsMessage<LoadError>(HasSubstr("toy.yaml:4")));
}

TEST(RigFile, EachPackagedRigIsKeptAsTheGameWouldReadItsText) {
  const std::vector<std::string> names = Assets::Names("rigs", ".yaml");
  // Without any names the loop below would pass without checking anything.
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    const std::string path = "rigs/" + name + ".yaml";
    const Rig read = ReadRig(name, Node::Parse(Assets::Read(path), path),
                             [](const std::string& picture) { return static_cast<bool>(FindAtlasEntry(picture)); });
    ASSERT_TRUE(Assets::Exists(RigFilePath(name))) << name;
    // Both rigs are compared as encoded bytes, so this also shows that decoding and encoding again
    // loses nothing.
    EXPECT_EQ(EncodeRig(DecodeRig(Assets::Read(RigFilePath(name)))), EncodeRig(read)) << name;
  }
}

TEST(RigFile, RefusesBytesCutShortOrOfSomethingElse) {
  const std::string bytes = Assets::Read(RigFilePath("creature"));
  EXPECT_EQ(DecodeRig(bytes).Animation("RunRight").name, "RunRight");
  // Tries cuts spread over the whole length, beginning with no bytes at all, since trying every
  // length would take many more decodings.
  for (std::size_t size = 0; size < bytes.size(); size += 997) {
    EXPECT_THROW(DecodeRig(bytes.substr(0, size)), std::runtime_error) << size;
  }
  // One byte too many is refused as well, so the decoder must end exactly where the data ends.
  EXPECT_THROW(DecodeRig(bytes + "x"), std::runtime_error);
  EXPECT_THROW(DecodeRig("atlas2\n" + bytes), std::runtime_error);
}

}  // namespace
}  // namespace engine
