/*
 * Builds a Rig from the nodes of its text file. ReadRig runs the sections in a fixed order,
 * because later ones look up names that earlier ones have added: bones, floppy tips, slots with
 * their attachments, skins with pictures for the parts, then animations. The keys of bones, slots
 * and parts go through SidesOf, so that one entry ending in "_lr" makes a left item and a mirrored
 * right one. Faults are reported at the node that caused them.
 */
#include "engine/skeleton/format/rig_reader.h"

#include <span>

#include <fmt/format.h>

#include "engine/skeleton/format/animation_reader.h"
#include "engine/skeleton/format/words.h"

namespace engine {
namespace {

constexpr std::string_view NONE = "none";

std::span<const Node> EntriesOf(const Node& map, std::string_view key) {
  const Node* section = map.Find(key);
  return section ? std::span<const Node>(section->Entries()) : std::span<const Node>();
}

// What was written is taken as meant for the left: for the right of a pair, both "ear_lr" and
// "ear_l" give "ear_r", while "head" stays "head".
std::string NameOn(const Sided& side, const Node& written) {
  const std::string left = SidesOf(written.Text()).front().name;
  return side.isMirrored ? OtherSide(left) : left;
}

Vec2 PointOn(const Sided& side, const Node& x, const Node& y) {
  return {side.isMirrored ? -x.Float() : x.Float(), y.Float()};
}

int KnownBone(const Rig& rig, const std::string& name, const Node& where) {
  const int bone = rig.FindBone(name);
  if (bone == NO_INDEX) where.Fail(fmt::format("unknown bone '{}'", name));
  return bone;
}

void ReadBone(Rig& rig, const Node& entry) {
  const std::vector<Node>& items = entry.Items();
  const bool hasParent = items.size() == 3;
  if (!hasParent && items.size() != 2) entry.Fail("a bone is [parent, x, y] or [x, y]");
  for (const Sided& side : SidesOf(entry.Key())) {
    if (rig.FindBone(side.name) != NO_INDEX) entry.Fail(fmt::format("there is already a bone '{}'", side.name));
    // Looked up among the bones so far, so a parent must be written before its children. With no
    // parent given, the bone hangs from the root at index 0.
    const int parent = hasParent ? KnownBone(rig, NameOn(side, items.front()), entry) : 0;
    // Counted from the end, the coordinates are found the same way in both forms. For [head, 3, 5]
    // the mirrored side lies at (-3, 5).
    rig.bones.push_back({side.name, parent, PointOn(side, items[items.size() - 2], items.back())});
  }
}

void ReadFloppy(Rig& rig, const Node& entry) {
  const std::vector<Node>& items = entry.Items();
  if (items.size() != 2 && items.size() != 3) entry.Fail("a floppy bone takes its tip: [x, y] or [x, y, how much]");
  for (const Sided& side : SidesOf(entry.Key())) {
    Bone& bone = rig.bones[KnownBone(rig, side.name, entry)];
    if (bone.parent == NO_INDEX) entry.Fail("the root cannot be floppy");
    // The tip is written in the same space as the joint: joint (3, 5) and tip (4, 9) give a reach
    // of (1, 4).
    bone.reach = PointOn(side, items[0], items[1]) - bone.joint;
    bone.floppiness = items.size() == 3 ? items[2].Float() : 1;
  }
}

/// Gives the attachment that the slot shows at rest.
int ReadSlot(Rig& rig, const Sided& side, const Node& entry) {
  if (rig.FindSlot(side.name) != NO_INDEX) entry.Fail(fmt::format("there is already a slot '{}'", side.name));
  const std::span<const Node> items = OneOrMany(&entry);
  std::vector<std::string> shown;
  for (std::size_t i = 1; i < items.size(); ++i) shown.push_back(NameOn(side, items[i]));
  // With no names, the slot shows a part called like itself; with no items at all, it also sits on
  // the bone of that name.
  if (shown.empty()) shown.push_back(side.name);

  const int index = static_cast<int>(rig.slots.size());
  rig.slots.push_back({side.name, KnownBone(rig, items.empty() ? side.name : NameOn(side, items.front()), entry)});
  for (const std::string& name : shown) {
    // No attachment is made for "none", so when it comes first the lookup at the end finds nothing
    // to show at rest.
    if (name == NONE) continue;
    rig.slots.back().attachments.push_back(static_cast<int>(rig.attachments.size()));
    rig.attachments.push_back({name, index});
  }
  return rig.FindAttachment(index, shown.front());
}

void ReadSlots(Rig& rig, const Node& file) {
  std::vector<int> atRest;
  for (const Node& entry : file.At("slots").Entries()) {
    for (const Sided& side : SidesOf(entry.Key())) atRest.push_back(ReadSlot(rig, side, entry));
  }
  // Sized once all bones and slots are known; atRest has one item per slot, in slot order.
  rig.restPose = Pose(static_cast<int>(rig.bones.size()), static_cast<int>(rig.slots.size()));
  for (int slot = 0; slot < std::ssize(atRest); ++slot) rig.restPose.Choose(Channel::Show, slot, atRest[slot]);
}

void TakeParts(const Rig& rig, const Node* art, const PictureTest& hasPicture, Skin& skin) {
  for (const Node& drawing : OneOrMany(art)) {
    bool isOfUse = false;
    for (const Attachment& attachment : rig.attachments) {
      std::string picture = drawing.Text() + "/" + attachment.name;
      if (!hasPicture(picture)) continue;
      isOfUse = true;
      // The first drawing that has a part keeps it: with art [a, b], "a/head" wins over "b/head".
      if (!skin.Find(attachment.slot, attachment.name))
        skin.Set({attachment.slot, attachment.name, std::move(picture)});
    }
    if (!isOfUse) drawing.Fail(fmt::format("there is no drawing '{}' with a part that a slot shows", drawing.Text()));
  }
}

void NameParts(const Rig& rig, const Node& map, const PictureTest& hasPicture, Skin& skin) {
  for (const Node& entry : EntriesOf(map, "parts")) {
    for (const Sided& side : SidesOf(entry.Key())) {
      // "none" names no picture, so it skips the picture test but is still set in the skin.
      const std::string picture = entry.Text() == NONE ? "" : NameOn(side, entry);
      if (!picture.empty() && !hasPicture(picture)) entry.Fail(fmt::format("unknown picture '{}'", picture));
      for (const Attachment& attachment : rig.attachments) {
        // Set even where the art has already given this part, unlike in TakeParts.
        if (attachment.name == side.name) skin.Set({attachment.slot, attachment.name, picture});
      }
      if (!skin.Find(side.name)) entry.Fail(fmt::format("no slot shows '{}'", side.name));
    }
  }
}

void ReadSkin(Rig& rig, const Node& entry, const PictureTest& hasPicture) {
  if (rig.FindSkin(entry.Key())) entry.Fail(fmt::format("there is already a skin '{}'", entry.Key()));
  Skin& skin = *rig.skins.emplace_back(std::make_shared<Skin>(entry.Key()));
  if (!entry.IsMap()) {
    TakeParts(rig, &entry, hasPicture, skin);
    return;
  }
  entry.AllowKeys({"art", "parts", "bones"});
  TakeParts(rig, entry.Find("art"), hasPicture, skin);
  NameParts(rig, entry, hasPicture, skin);
  for (const Node& joint : EntriesOf(entry, "bones")) {
    if (joint.Items().size() != 2) joint.Fail("a skin's bone is [x, y]");
    for (const Sided& side : SidesOf(joint.Key())) {
      skin.joints[KnownBone(rig, side.name, joint)] = PointOn(side, joint.Items()[0], joint.Items()[1]);
    }
  }
}

void CheckEveryAttachmentIsSupplied(const Rig& rig, const Node& file) {
  // Walks the file and not just the rig, so that a failure can point at the entry. One skin that
  // has the part is enough.
  for (const Node& entry : file.At("slots").Entries()) {
    for (const Sided& side : SidesOf(entry.Key())) {
      for (const int index : rig.slots[rig.FindSlot(side.name)].attachments) {
        const Attachment& attachment = rig.attachments[index];
        const auto supplies = [&](const auto& skin) { return skin->Find(attachment.slot, attachment.name) != nullptr; };
        if (std::ranges::none_of(rig.skins, supplies)) {
          entry.Fail(fmt::format("neither the art nor any skin has a part '{}'", attachment.name));
        }
      }
    }
  }
}

}  // namespace

Rig ReadRig(std::string name, const Node& file, const PictureTest& hasPicture) {
  file.AllowKeys({"art", "parts", "unit", "mix", "bones", "floppy", "slots", "skins", "animations"});
  // ReadBone relies on the root being at index 0 already.
  Rig rig{.name = std::move(name), .bones = {{"root"}}};
  if (const Node* unit = file.Find("unit")) {
    rig.unit = unit->Float();
    if (rig.unit <= 0) unit->Fail("the unit must be above 0");
  }
  if (const Node* mix = file.Find("mix")) rig.mixDuration = mix->Float();

  for (const Node& entry : EntriesOf(file, "bones")) ReadBone(rig, entry);
  for (const Node& entry : EntriesOf(file, "floppy")) ReadFloppy(rig, entry);
  ReadSlots(rig, file);

  Skin& defaultSkin = *rig.skins.emplace_back(std::make_shared<Skin>(std::string(Rig::DEFAULT_SKIN)));
  TakeParts(rig, file.Find("art"), hasPicture, defaultSkin);
  NameParts(rig, file, hasPicture, defaultSkin);
  for (const Node& entry : EntriesOf(file, "skins")) ReadSkin(rig, entry, hasPicture);
  CheckEveryAttachmentIsSupplied(rig, file);

  // Each is added before the next is read, so an animation can lay in those written above it.
  for (const Node& entry : EntriesOf(file, "animations")) rig.animations.push_back(AnimationReader::Read(rig, entry));
  // Animations named with a leading underscore can be laid in by others but do not stay in the
  // rig. Removed any earlier, they would be missing for the ones still to be read.
  std::erase_if(rig.animations, [](const RigAnimation& animation) { return animation.name.starts_with('_'); });
  return rig;
}

}  // namespace engine
