/*
 * Loads rigs by name into a cache that lasts for the run, and looks up their parts by name. Load
 * takes a baked rig where there is one and parses the YAML otherwise, then hands out a reference
 * into the cache. The lookups come in pairs: one scans a list and reports a miss by its return
 * value, the other calls the first and turns a miss into an exception that names the rig.
 */
#include "engine/skeleton/rig.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/assets/atlas.h"
#include "engine/skeleton/format/rig_file.h"
#include "engine/skeleton/format/rig_reader.h"

namespace engine {
namespace {

int IndexByName(const auto& list, std::string_view name) {
  for (int i = 0; i < std::ssize(list); ++i) {
    if (list[i].name == name) return i;
  }
  return NO_INDEX;
}

[[noreturn]] void ThrowUnknown(const Rig& rig, std::string_view kind, std::string_view name) {
  throw std::invalid_argument(fmt::format("the rig '{}' has no {} '{}'", rig.name, kind, name));
}

}  // namespace

const Rig& Rig::Load(std::string_view name) {
  // Never destroyed, since skeletons that outlive main() still point into it.
  static auto& rigs = *new std::map<std::string, Rig, std::less<>>();
  // A std::map leaves its elements where they are as it grows, so references given out earlier
  // stay valid when more rigs are loaded.
  if (const auto known = rigs.find(name); known != rigs.end()) return known->second;

  // The bake keeps each packaged rig as it read it; one that is added while the game runs is read from its text.
  if (const std::string baked = RigFilePath(name); Assets::Exists(baked)) {
    try {
      // The rig is decoded before emplace runs, so a failure leaves nothing in the cache and a
      // later call tries again.
      return rigs.emplace(name, DecodeRig(Assets::Read(baked))).first->second;
    } catch (const std::runtime_error& error) {
      throw LoadError(baked, 0, error.what());
    }
  }
  const std::string path = fmt::format("rigs/{}.yaml", name);
  const auto hasPicture = [](const std::string& picture) { return static_cast<bool>(FindAtlasEntry(picture)); };
  return rigs.emplace(name, ReadRig(std::string(name), Node::Parse(Assets::Read(path), path), hasPicture))
      .first->second;
}

int Rig::FindBone(std::string_view boneName) const { return IndexByName(bones, boneName); }

int Rig::FindSlot(std::string_view slotName) const { return IndexByName(slots, slotName); }

int Rig::FindAttachment(int slot, std::string_view attachmentName) const {
  // Searches just this slot's own list, so an attachment of another slot counts as unknown. A slot
  // index out of range, NO_INDEX included, makes at() throw std::out_of_range.
  for (const int attachment : slots.at(slot).attachments) {
    if (attachments[attachment].name == attachmentName) return attachment;
  }
  return NO_INDEX;
}

std::shared_ptr<Skin> Rig::FindSkin(std::string_view skinName) const {
  const auto found = std::ranges::find(skins, skinName, &Skin::Name);
  return found == skins.end() ? nullptr : *found;
}

const RigAnimation* Rig::FindAnimation(std::string_view animationName) const {
  const int index = IndexByName(animations, animationName);
  // Points into the rig's own vector, so it holds only until animations are added or removed.
  return index == NO_INDEX ? nullptr : &animations[index];
}

int Rig::BoneIndex(std::string_view boneName) const {
  const int bone = FindBone(boneName);
  if (bone == NO_INDEX) ThrowUnknown(*this, "bone", boneName);
  return bone;
}

int Rig::SlotIndex(std::string_view slotName) const {
  const int slot = FindSlot(slotName);
  if (slot == NO_INDEX) ThrowUnknown(*this, "slot", slotName);
  return slot;
}

int Rig::AttachmentIndex(int slot, std::string_view attachmentName) const {
  const int attachment = FindAttachment(slot, attachmentName);
  if (attachment == NO_INDEX) ThrowUnknown(*this, "attachment", attachmentName);
  return attachment;
}

std::shared_ptr<Skin> Rig::SkinNamed(std::string_view skinName) const {
  std::shared_ptr<Skin> skin = FindSkin(skinName);
  if (!skin) ThrowUnknown(*this, "skin", skinName);
  return skin;
}

const RigAnimation& Rig::Animation(std::string_view animationName) const {
  const RigAnimation* animation = FindAnimation(animationName);
  if (!animation) ThrowUnknown(*this, "animation", animationName);
  return *animation;
}

}  // namespace engine
