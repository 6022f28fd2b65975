/*
 * Looks up a bone by name in the parent's rig and copies its position, and on request its angle
 * and size, to the object when enabled, on every LateUpdate and after SetBone.
 */
#include "engine/rig/bone_pin.h"

#include <stdexcept>

#include "engine/rig/rig_player.h"

namespace engine {

void BonePin::Describe(Fields<BonePin>& fields) {
  fields.Required("bone", &BonePin::m_bone);
  fields.Optional("turns", &BonePin::m_turns);
  fields.Optional("scales", &BonePin::m_scales);
}

void BonePin::Loaded() {
  if (const Ref<Object> parent = Owner().Parent()) m_player = parent->GetComponent<RigPlayer>();
  if (!m_player) throw std::invalid_argument("a BonePin needs a rig on its parent");
  m_boneIndex = m_player->Data().BoneIndex(m_bone);
}

void BonePin::SetBone(std::string bone) {
  // Looked up before m_bone changes, so a name that throws leaves the old pin intact.
  m_boneIndex = m_player->Data().BoneIndex(bone);
  m_bone = std::move(bone);
  if (IsActiveAndEnabled()) Follow();
}

void BonePin::Follow() {
  const Skeleton& skeleton = m_player->GetSkeleton();
  // SetRig may have swapped the rig since the index was found, so it is checked by range and name.
  if (m_boneIndex >= std::ssize(skeleton.Data().bones) || skeleton.Data().bones[m_boneIndex].name != m_bone) {
    m_boneIndex = skeleton.Data().BoneIndex(m_bone);
  }
  const Affine& bone = skeleton.BoneTransform(m_boneIndex);
  Object& object = Owner();
  object.SetLocalPosition(
      Vec3(skeleton.BonePosition(m_boneIndex) * m_player->Magnification(), object.LocalPosition().z));
  // Taken from the bone's upward axis, which a flip leaves alone.
  if (m_turns) object.SetLocalEuler({0, 0, glm::degrees(std::atan2(-bone.y.x, bone.y.y))});
  // A mirrored bone has a negative determinant: axis lengths 2 and 1 then give the scale (-2, 1,
  // 1).
  if (m_scales) object.SetLocalScale({std::copysign(glm::length(bone.x), bone.Determinant()), glm::length(bone.y), 1});
}

}  // namespace engine
