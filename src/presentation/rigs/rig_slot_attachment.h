#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "engine/skeleton/rig_asset.h"
#include "presentation/common.h"

namespace presentation {

/// Names an attachment of a template skin, which an item of clothing takes away.
class RigDetachmentInfo {
 public:
  static void Describe(Fields<RigDetachmentInfo>& fields);

  const std::string& SkinSlotName() const { return m_skinSlotName; }
  /// Ignored once it has a real name.
  void SetSkinSlotName(std::string name);

 private:
  std::string m_skinSlotName;
};

/// The picture that an item of clothing shows in place of an attachment of a template skin.
class RigAttachmentInfo : public RigDetachmentInfo {
 public:
  static void Describe(Fields<RigAttachmentInfo>& fields);

  void SetSpritePath(std::string path) { spritePath = std::move(path); }

  /// None for a blank.
  Picture sprite;
  std::string spritePath;
};

/// One thing to wear: which attachments of a template skin it replaces, and which it leaves out.
class RigSlotAttachment {
 public:
  static void Describe(Fields<RigSlotAttachment>& fields);

  /// A new skin to merge into the wearer's. Throws when the template skin lacks an attachment that is named.
  std::shared_ptr<Skin> GetAttachedSkin(const Rig& skeletonData) const;
  const Picture& GetIcon() const { return m_icon; }
  int AnimationIndex() const { return m_animationIndex; }

 private:
  RigAsset m_skeletonDataAsset;
  std::string m_rigSkinTemplateName;
  int m_animationIndex = 0;
  std::vector<RigAttachmentInfo> m_attachments;
  std::vector<RigDetachmentInfo> m_detachmentInfo;
  Picture m_icon;
};

}  // namespace presentation
