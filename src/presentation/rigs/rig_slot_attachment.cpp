/*
 * Builds the skin for one item of clothing. It copies a template skin, swaps the pictures of some
 * attachments and removes others, so the template itself stays as it was. Both lists name their
 * attachments by the template's names.
 */
#include "presentation/rigs/rig_slot_attachment.h"

#include <stdexcept>

namespace presentation {
namespace {

// Returns a copy, so the caller can change the entry or remove it from the skin without touching
// what it holds.
Skin::Entry EntryFor(const Skin& skin, const RigDetachmentInfo& info) {
  const Skin::Entry* entry = skin.Find(info.SkinSlotName());
  if (!entry) throw std::invalid_argument("The template skin has no attachment " + info.SkinSlotName());
  return *entry;
}

}  // namespace

void RigDetachmentInfo::Describe(Fields<RigDetachmentInfo>& fields) {
  fields.Required("skinSlotName", &RigDetachmentInfo::m_skinSlotName);
}

void RigDetachmentInfo::SetSkinSlotName(std::string name) {
  // Both an empty name and "<None>" count as not named yet; after "Hat" is set, a later "Cap" is
  // ignored.
  if (m_skinSlotName.empty() || m_skinSlotName == "<None>") m_skinSlotName = std::move(name);
}

void RigAttachmentInfo::Describe(Fields<RigAttachmentInfo>& fields) {
  fields.Base<RigDetachmentInfo>();
  fields.Optional("sprite", &RigAttachmentInfo::sprite);
  fields.Optional("spritePath", &RigAttachmentInfo::spritePath);
}

void RigSlotAttachment::Describe(Fields<RigSlotAttachment>& fields) {
  fields.Optional("skeletonDataAsset", &RigSlotAttachment::m_skeletonDataAsset);
  fields.Optional("rigSkinTemplateName", &RigSlotAttachment::m_rigSkinTemplateName);
  fields.Optional("animationIndex", &RigSlotAttachment::m_animationIndex);
  fields.Optional("attachments", &RigSlotAttachment::m_attachments);
  fields.Optional("detachmentInfo", &RigSlotAttachment::m_detachmentInfo);
  fields.Optional("icon", &RigSlotAttachment::m_icon);
}

std::shared_ptr<Skin> RigSlotAttachment::GetAttachedSkin(const Rig& skeletonData) const {
  auto skin = std::make_shared<Skin>("AttachedSkin");
  skin->Merge(*skeletonData.SkinNamed(m_rigSkinTemplateName));
  for (const RigAttachmentInfo& info : m_attachments) {
    Skin::Entry entry = EntryFor(*skin, info);
    // Only the picture changes. The entry keeps its slot and name, so Set puts it in the place of
    // the template's.
    entry.picture = info.sprite.Name();
    skin->Set(std::move(entry));
  }
  // Removal comes after replacement, so an attachment named in both lists ends up removed. In the
  // other order the replacement would no longer find it and would throw.
  for (const RigDetachmentInfo& info : m_detachmentInfo) {
    const Skin::Entry entry = EntryFor(*skin, info);
    skin->Remove(entry.slot, entry.name);
  }
  return skin;
}

}  // namespace presentation
