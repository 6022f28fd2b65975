/*
 * Turns a Rig into compressed bytes and back. Write and Read walk the same fields in the same
 * order with no tags between them, so a change to either needs the matching change in the other.
 * EncodeRig fills a Writer, compresses its bytes and puts the signature in front; DecodeRig undoes
 * these steps in reverse and hands a Reader to Read. Reader consumes its view from the front, and
 * Require throws at the first thing that does not fit.
 */
#include "engine/skeleton/format/rig_file.h"

#include <cstring>
#include <stdexcept>

#include <fmt/format.h>
#include <zstd.h>

namespace engine {
namespace {

// Stays uncompressed, so that DecodeRig can refuse other bytes before it hands them to zstd.
constexpr std::string_view SIGNATURE = "rig1\n";
/// Far more than any rig needs, so that a damaged size does not ask for all the memory there is.
constexpr unsigned long long LARGEST = 64 << 20;

void Require(bool isSound) {
  if (!isSound) throw std::runtime_error("damaged rig");
}

/// Numbers as they lie in memory, each list and text after its length.
struct Writer {
  std::string bytes;

  void Value(const std::string& text) {
    Size(text.size());
    bytes.append(text);
  }
  // Copies the object's own bytes, so the type must hold no pointers, and reading must use the
  // same type and byte order. Strings take the overload above, which is preferred because it is
  // not a template.
  void Value(const auto& value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); }
  void Values(const auto&... values) { (Value(values), ...); }
  void Size(std::size_t size) { Value(static_cast<std::uint32_t>(size)); }
};

struct Reader {
  std::string_view bytes;

  void Value(std::string& text) {
    const std::size_t size = Size();
    text = bytes.substr(0, size);
    bytes.remove_prefix(size);
  }
  // Goes through a char, since copying a byte other than 0 or 1 straight into a bool would be
  // undefined.
  void Value(bool& value) {
    char byte = 0;
    Value(byte);
    value = byte != 0;
  }
  void Value(auto& value) {
    Require(bytes.size() >= sizeof value);
    std::memcpy(&value, bytes.data(), sizeof value);
    bytes.remove_prefix(sizeof value);
  }
  void Values(auto&... values) { (Value(values), ...); }
  /// A count of things that take a byte or more each.
  std::size_t Size() {
    std::uint32_t size = 0;
    Value(size);
    // Checked before the caller allocates: a count of 1000 with 10 bytes left throws here.
    Require(size <= bytes.size());
    return size;
  }
};

void Write(Writer& writer, const Rig& rig) {
  writer.Values(rig.name, rig.unit, rig.mixDuration);
  writer.Size(rig.bones.size());
  for (const Bone& bone : rig.bones) writer.Values(bone.name, bone.parent, bone.joint, bone.reach, bone.floppiness);
  writer.Size(rig.slots.size());
  for (int slot = 0; slot < std::ssize(rig.slots); ++slot) {
    // Of the rest pose only this choice is stored; Read makes a new Pose and puts it back.
    writer.Values(rig.slots[slot].name, rig.slots[slot].bone, rig.restPose.Choice(Channel::Show, slot));
    writer.Size(rig.slots[slot].attachments.size());
    for (const int attachment : rig.slots[slot].attachments) writer.Value(attachment);
  }
  writer.Size(rig.attachments.size());
  for (const Attachment& attachment : rig.attachments) writer.Values(attachment.name, attachment.slot);
  writer.Size(rig.skins.size());
  for (const std::shared_ptr<Skin>& skin : rig.skins) {
    writer.Value(skin->Name());
    writer.Size(skin->Entries().size());
    for (const Skin::Entry& entry : skin->Entries()) writer.Values(entry.slot, entry.name, entry.picture);
    writer.Size(skin->joints.size());
    for (const auto& [bone, joint] : skin->joints) writer.Values(bone, joint);
  }
  writer.Size(rig.animations.size());
  for (const RigAnimation& animation : rig.animations) {
    writer.Values(animation.name, animation.duration);
    writer.Size(animation.channels.size());
    for (const ChannelSamples& driven : animation.channels) {
      writer.Values(driven.channel, driven.target, driven.isStepped);
      writer.Size(driven.samples.size());
      for (const float sample : driven.samples) writer.Value(sample);
    }
    writer.Size(animation.events.size());
    for (const RigEvent& event : animation.events) writer.Values(event.time, event.name);
  }
}

/// Every index points into the rig, so that a damaged file cannot make a skeleton read out of bounds.
void RequireIndex(int index, std::size_t count, bool mayBeNone = false) {
  // With a count of 0 only NO_INDEX can pass, which is how Read checks the first bone.
  Require((mayBeNone && index == NO_INDEX) || (index >= 0 && static_cast<std::size_t>(index) < count));
}

Rig Read(Reader& reader) {
  Rig rig;
  reader.Values(rig.name, rig.unit, rig.mixDuration);
  rig.bones.resize(reader.Size());
  // The first bone must have no parent; the bone at index 3 may only hang from 0, 1 or 2.
  for (Bone& bone : rig.bones) {
    reader.Values(bone.name, bone.parent, bone.joint, bone.reach, bone.floppiness);
    // Parents come before their children.
    RequireIndex(bone.parent, &bone - rig.bones.data(), &bone == rig.bones.data());
  }
  rig.slots.resize(reader.Size());
  // Held back until the attachments are read, since the choices are checked against their number.
  std::vector<int> atRest(rig.slots.size());
  for (std::size_t slot = 0; slot < rig.slots.size(); ++slot) {
    reader.Values(rig.slots[slot].name, rig.slots[slot].bone, atRest[slot]);
    RequireIndex(rig.slots[slot].bone, rig.bones.size());
    rig.slots[slot].attachments.resize(reader.Size());
    for (int& attachment : rig.slots[slot].attachments) reader.Value(attachment);
  }
  rig.attachments.resize(reader.Size());
  for (Attachment& attachment : rig.attachments) {
    reader.Values(attachment.name, attachment.slot);
    RequireIndex(attachment.slot, rig.slots.size());
  }
  rig.restPose = Pose(static_cast<int>(rig.bones.size()), static_cast<int>(rig.slots.size()));
  for (std::size_t slot = 0; slot < rig.slots.size(); ++slot) {
    // These indices point ahead in the file, so they can be checked only now.
    for (const int attachment : rig.slots[slot].attachments) RequireIndex(attachment, rig.attachments.size());
    RequireIndex(atRest[slot], rig.attachments.size(), true);
    rig.restPose.Choose(Channel::Show, static_cast<int>(slot), atRest[slot]);
  }
  rig.skins.resize(reader.Size());
  Require(!rig.skins.empty());
  for (std::shared_ptr<Skin>& skin : rig.skins) {
    std::string name;
    reader.Value(name);
    skin = std::make_shared<Skin>(std::move(name));
    for (std::size_t entries = reader.Size(); entries > 0; --entries) {
      Skin::Entry entry;
      reader.Values(entry.slot, entry.name, entry.picture);
      RequireIndex(entry.slot, rig.slots.size());
      skin->Set(std::move(entry));
    }
    for (std::size_t joints = reader.Size(); joints > 0; --joints) {
      int bone = 0;
      Vec2 joint{0};
      reader.Values(bone, joint);
      RequireIndex(bone, rig.bones.size());
      skin->joints[bone] = joint;
    }
  }
  rig.animations.resize(reader.Size());
  for (RigAnimation& animation : rig.animations) {
    reader.Values(animation.name, animation.duration);
    animation.channels.resize(reader.Size());
    for (ChannelSamples& driven : animation.channels) {
      reader.Values(driven.channel, driven.target, driven.isStepped);
      // A raw enum can hold any number, so it is checked before IsOfBone and IsChoice see it. A
      // channel numbered past Above would be refused.
      Require(driven.channel >= Channel::X && driven.channel <= Channel::Above);
      RequireIndex(driven.target, IsOfBone(driven.channel) ? rig.bones.size() : rig.slots.size());
      driven.samples.resize(reader.Size());
      Require(!driven.samples.empty());
      const std::size_t choices = driven.channel == Channel::Show ? rig.attachments.size() : rig.slots.size();
      for (float& sample : driven.samples) {
        reader.Value(sample);
        // A choice is an index stored as a float, so 2.0 means the third attachment or slot;
        // UNCHOSEN is let through before the cast.
        if (IsChoice(driven.channel) && sample != ChannelSamples::UNCHOSEN) {
          RequireIndex(static_cast<int>(sample), choices, true);
        }
      }
    }
    animation.events.resize(reader.Size());
    for (RigEvent& event : animation.events) reader.Values(event.time, event.name);
  }
  // Bytes left over mean that the fields did not line up with what was written.
  Require(reader.bytes.empty());
  return rig;
}

}  // namespace

// The signature, then the fields compressed: most of a rig is its animations' samples, which repeat a great deal.
std::string EncodeRig(const Rig& rig) {
  constexpr int LEVEL = 9;
  Writer writer;
  Write(writer, rig);
  const std::string& fields = writer.bytes;
  // Room for the worst case, so that compression cannot run out of space; the excess is cut off
  // below.
  std::string bytes(SIGNATURE.size() + ZSTD_compressBound(fields.size()), '\0');
  const std::size_t size = ZSTD_compress(bytes.data() + SIGNATURE.size(), bytes.size() - SIGNATURE.size(),
                                         fields.data(), fields.size(), LEVEL);
  // zstd returns either a length or an error code in the same number, so this comes before its use
  // as a length.
  if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
  bytes.replace(0, SIGNATURE.size(), SIGNATURE);
  bytes.resize(SIGNATURE.size() + size);
  return bytes;
}

Rig DecodeRig(std::string_view bytes) {
  Require(bytes.starts_with(SIGNATURE));
  bytes.remove_prefix(SIGNATURE.size());
  const unsigned long long size = ZSTD_getFrameContentSize(bytes.data(), bytes.size());
  // zstd reports an unknown size or a bad frame as values near the top of the range, so this
  // refuses those too.
  Require(size <= LARGEST);
  std::string fields(size, '\0');
  // An error code cannot equal the size either, so one comparison covers both failure and a short
  // result.
  Require(ZSTD_decompress(fields.data(), fields.size(), bytes.data(), bytes.size()) == size);
  Reader reader{fields};
  return Read(reader);
}

std::string RigFilePath(std::string_view name) { return fmt::format("rigs/{}.rig", name); }

}  // namespace engine
