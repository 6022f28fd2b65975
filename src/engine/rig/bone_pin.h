#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {

class RigPlayer;

/// Keeps its object on a bone of the rig on its parent: `BonePin: {bone: hand_r}`. It turns with the bone unless
/// `turns` is off, and takes the bone's size if `scales` is on; its z is its own. In the world, put the rig and what
/// it holds under one RenderGroup, so that they are tipped towards the camera together.
class BonePin final : public Component {
 public:
  static constexpr int ORDER = ENGINE_ORDER;
  static void Describe(Fields<BonePin>& fields);

  const std::string& Bone() const { return m_bone; }
  /// Moves it to another bone of the same rig; throws for a name that the rig lacks.
  void SetBone(std::string bone);

 private:
  void Loaded() override;
  void Enabled() override { Follow(); }
  void LateUpdate() override { Follow(); }

  void Follow();

  std::string m_bone;
  bool m_turns = true;
  bool m_scales = false;
  Ref<RigPlayer> m_player;
  int m_boneIndex = 0;
};

}  // namespace engine
