#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/affine.h"
#include "engine/skeleton/rig.h"

namespace engine {

class RigTracks;

/// One figure made from a rig: its skin, its pose, and where that puts its bones. What it gives out is in world or
/// canvas units from the rig's origin, with y up. An unknown name throws std::invalid_argument.
class Skeleton {
 public:
  /// An attachment as it is to be drawn.
  struct Piece {
    int attachment = 0;
    /// The slot whose place in the order it takes.
    int place = 0;
    Affine transform;
    Color tint;
  };

  explicit Skeleton(const Rig& rig);

  const Rig& Data() const { return m_rig; }

  /// Never none: at first it is the rig's default skin.
  const std::shared_ptr<Skin>& CurrentSkin() const { return m_skin; }
  void SetSkin(std::shared_ptr<Skin> skin);
  void SetSkin(std::string_view name) { SetSkin(m_rig.SkinNamed(name)); }
  /// The current skin's picture, else the default skin's; empty when there is nothing to draw.
  std::string_view PictureOf(int attachment) const;
  /// Changes whenever PictureOf may give something else.
  int SkinRevision() const;

  /// Shows that attachment, or with an empty name none, whenever no animation says otherwise, until ResetSlots.
  void SetAttachment(std::string_view slot, std::string_view attachment);
  /// Empty when the slot shows none.
  std::string_view ShownAttachment(std::string_view slot) const;
  /// Gives every slot back the attachment that it has at rest.
  void ResetSlots();
  /// Puts bones and slots at rest until the next Animate.
  void ResetPose();

  /// Takes the pose that the tracks give, and lets floppy bones swing for that long.
  void Animate(const RigTracks& tracks, float seconds);

  /// From the drawing at rest to the drawing as the bone has moved it.
  const Affine& BoneTransform(int bone) const { return m_bones[bone].transform; }
  Vec2 BonePosition(int bone) const { return BoneTransform(bone).Point(RestPosition(bone)); }
  Vec2 RestPosition(int bone) const { return m_bones[bone].joint; }
  /// What is shown, back to front.
  void CollectPieces(std::vector<Piece>& pieces) const;

 private:
  struct BoneState {
    Vec2 joint{0};
    Affine transform;
    float opacity = 1;
    /// Of a floppy bone: where its tip would be if it were stiff, where it is, and how fast that moves.
    Vec2 stiffTip{0};
    Vec2 tip{0};
    Vec2 tipVelocity{0};
  };

  Vec2 FromDrawing(Vec2 point) const { return Vec2(point.x, -point.y) / m_rig.unit; }
  void PlaceBones(float seconds);
  Affine LocalTransform(int bone, float extraTurn) const;
  /// Moves the trailing tip on, and gives the degrees by which it bends the bone.
  float Swing(int bone, float seconds);

  const Rig& m_rig;
  std::shared_ptr<Skin> m_skin;
  int m_skinRevisionBase = 0;
  /// The rest pose with the attachments that were set by hand.
  Pose m_basePose;
  Pose m_pose;
  std::vector<BoneState> m_bones;
  bool m_isSwinging = false;
};

}  // namespace engine
