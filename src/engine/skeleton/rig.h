#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/skeleton/rig_animation.h"
#include "engine/skeleton/skin.h"

namespace engine {

struct Bone {
  std::string name;
  int parent = NO_INDEX;
  /// What it turns about, in the drawing's coordinates.
  Vec2 joint{0};
  /// From the joint to the tip that trails behind, and how strongly; 0 for a stiff bone.
  Vec2 reach{0};
  float floppiness = 0;
};

/// A place in the drawing order, on a bone, that shows one of its attachments or none.
struct Slot {
  std::string name;
  int bone = 0;
  /// Indices into the rig's attachments.
  std::vector<int> attachments;
};

/// Something that a slot can show. The skin says with which picture.
struct Attachment {
  std::string name;
  int slot = 0;
};

/// What a file under rigs/ holds: bones, slots, skins and animations, shared by every skeleton made from it.
/// Lookups named Find give none or NO_INDEX for an unknown name; the others throw std::invalid_argument.
struct Rig {
  static constexpr std::string_view DEFAULT_SKIN = "default";

  /// The packaged rig "rigs/<name>.yaml". It is read once and lasts for the run. Throws LoadError.
  static const Rig& Load(std::string_view name);

  std::string name;
  /// Drawing units to one world or canvas unit.
  float unit = 100;
  /// Seconds over which one animation fades into the next.
  float mixDuration = 0.12f;
  /// Parents come before their children; the first is "root".
  std::vector<Bone> bones;
  /// Back to front.
  std::vector<Slot> slots;
  std::vector<Attachment> attachments;
  Pose restPose;
  /// The first is the default skin, which supplies whatever another lacks.
  std::vector<std::shared_ptr<Skin>> skins;
  /// In the file's order.
  std::vector<RigAnimation> animations;

  int FindBone(std::string_view boneName) const;
  int FindSlot(std::string_view slotName) const;
  int FindAttachment(int slot, std::string_view attachmentName) const;
  std::shared_ptr<Skin> FindSkin(std::string_view skinName) const;
  const RigAnimation* FindAnimation(std::string_view animationName) const;

  int BoneIndex(std::string_view boneName) const;
  int SlotIndex(std::string_view slotName) const;
  int AttachmentIndex(int slot, std::string_view attachmentName) const;
  std::shared_ptr<Skin> SkinNamed(std::string_view skinName) const;
  const RigAnimation& Animation(std::string_view animationName) const;
};

}  // namespace engine
