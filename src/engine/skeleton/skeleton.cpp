/*
 * Turns a pose into bone transforms and a list of pieces to draw. Animate starts from the base
 * pose, lets the tracks overwrite it and calls PlaceBones, which joins each bone to its parent and
 * bends floppy ones by what Swing returns. CollectPieces reads the resulting transforms along with
 * the pose's slot channels. Attachments set by hand go into both poses, so they show at once and
 * outlast the next Animate.
 */
#include "engine/skeleton/skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/rig_tracks.h"

namespace engine {
namespace {

constexpr float SWING_STEP = 1.0f / 60;
// Limits the work after a long pause to 15 swing steps.
constexpr float LONGEST_SWING = 0.25f;
/// A tip swings about three times a second and has settled after two swings.
constexpr float SWING_STIFFNESS = 330;
constexpr float SWING_DAMPING = 11;
constexpr float WIDEST_SWING_DEGREES = 32;

}  // namespace

Skeleton::Skeleton(const Rig& rig)
    : m_rig(rig), m_skin(rig.skins.front()), m_basePose(rig.restPose), m_pose(rig.restPose), m_bones(rig.bones.size()) {
  // Places the bones for the first time. The rig must have at least one skin.
  SetSkin(m_skin);
}

void Skeleton::SetSkin(std::shared_ptr<Skin> skin) {
  // Keeps SkinRevision from repeating a number: leaving a skin at revision 5 for one at 0 raises
  // the base by 6, so the sum goes up by 1.
  m_skinRevisionBase += m_skin->Revision() + 1;
  m_skin = skin ? std::move(skin) : m_rig.skins.front();
  // Every joint goes back to the rig's own first, or those that the last skin moved would stay
  // moved.
  for (std::size_t bone = 0; bone < m_bones.size(); ++bone) m_bones[bone].joint = FromDrawing(m_rig.bones[bone].joint);
  for (const auto& [bone, joint] : m_skin->joints) m_bones.at(bone).joint = FromDrawing(joint);
  // The stored tips belong to the old joints, so the swing starts anew.
  m_isSwinging = false;
  PlaceBones(0);
}

std::string_view Skeleton::PictureOf(int attachment) const {
  const Attachment& wanted = m_rig.attachments[attachment];
  const Skin::Entry* entry = m_skin->Find(wanted.slot, wanted.name);
  if (!entry) entry = m_rig.skins.front()->Find(wanted.slot, wanted.name);
  return entry ? std::string_view(entry->picture) : std::string_view();
}

// The default skin counts too, because PictureOf falls back on it.
int Skeleton::SkinRevision() const { return m_skinRevisionBase + m_skin->Revision() + m_rig.skins.front()->Revision(); }

void Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
  const int index = m_rig.SlotIndex(slot);
  const int choice = attachment.empty() ? NO_INDEX : m_rig.AttachmentIndex(index, attachment);
  m_basePose.Choose(Channel::Show, index, choice);
  m_pose.Choose(Channel::Show, index, choice);
}

std::string_view Skeleton::ShownAttachment(std::string_view slot) const {
  const int attachment = m_pose.Choice(Channel::Show, m_rig.SlotIndex(slot));
  return attachment == NO_INDEX ? std::string_view() : m_rig.attachments[attachment].name;
}

void Skeleton::ResetSlots() {
  // What an animation shows stays: it would be back with the next step, after a flicker.
  for (int slot = 0; slot < std::ssize(m_rig.slots); ++slot) {
    float& shown = m_pose.At(Channel::Show, slot);
    if (shown == m_basePose.At(Channel::Show, slot)) shown = m_rig.restPose.At(Channel::Show, slot);
  }
  // Has to follow the loop, which compares against the old base pose.
  m_basePose = m_rig.restPose;
}

void Skeleton::ResetPose() {
  m_pose = m_basePose = m_rig.restPose;
  m_isSwinging = false;
  PlaceBones(0);
}

void Skeleton::Animate(const RigTracks& tracks, float seconds) {
  // Starting from the base each time lets a channel that is no longer driven fall back to it.
  m_pose = m_basePose;
  tracks.Apply(m_pose);
  PlaceBones(std::min(seconds, LONGEST_SWING));
  // Set after placing, so the first placement puts the tips at their stiff positions and they lag
  // from the next one on.
  m_isSwinging = m_isSwinging || seconds > 0;
}

void Skeleton::CollectPieces(std::vector<Piece>& pieces) const {
  pieces.clear();
  bool isReordered = false;
  for (int slot = 0; slot < std::ssize(m_rig.slots); ++slot) {
    const int attachment = m_pose.Choice(Channel::Show, slot);
    const BoneState& bone = m_bones[m_rig.slots[slot].bone];
    const float alpha = std::min(m_pose.At(Channel::Alpha, slot) * bone.opacity, 1.0f);
    if (attachment == NO_INDEX || alpha <= 0 || bone.transform.Determinant() == 0) continue;

    const int above = m_pose.Choice(Channel::Above, slot);
    isReordered = isReordered || above != NO_INDEX;
    const Color tint{m_pose.At(Channel::Red, slot), m_pose.At(Channel::Green, slot), m_pose.At(Channel::Blue, slot),
                     alpha};
    pieces.push_back({attachment, above == NO_INDEX ? slot : above, bone.transform, tint});
  }
  // Without a changed place the pieces are already in slot order.
  if (!isReordered) return;
  const auto order = [this](const Piece& piece) {
    const int slot = m_rig.attachments[piece.attachment].slot;
    // A slot's own piece comes first at its place, then those moved above it. If slot 1 goes above
    // slot 4, the keys are (4, -1) for slot 4 and (4, 1) for slot 1, both before slot 5. No two
    // pieces share a key, so an unstable sort will do.
    return std::pair(piece.place, slot == piece.place ? NO_INDEX : slot);
  };
  std::ranges::sort(pieces, {}, order);
}

void Skeleton::PlaceBones(float seconds) {
  // One pass is enough because parents come before their children.
  for (int index = 0; index < std::ssize(m_bones); ++index) {
    const Bone& bone = m_rig.bones[index];
    BoneState& state = m_bones[index];
    state.transform = LocalTransform(index, 0);
    state.opacity = m_pose.At(Channel::Opacity, index);
    if (bone.parent == NO_INDEX) continue;

    const BoneState& parent = m_bones[bone.parent];
    state.transform = parent.transform * state.transform;
    state.opacity *= parent.opacity;
    if (bone.floppiness == 0) continue;
    // Swing reads the stiff transform stored just above, so that must be complete before the bent
    // one replaces it.
    const float bend = Swing(index, seconds);
    // The bend is measured in the skeleton's space, and a mirrored parent would turn it the wrong
    // way.
    state.transform = parent.transform * LocalTransform(index, parent.transform.Determinant() < 0 ? -bend : bend);
  }
}

Affine Skeleton::LocalTransform(int bone, float extraTurn) const {
  const float turn = m_pose.At(Channel::Turn, bone) + extraTurn;
  const float lean = m_pose.At(Channel::Lean, bone);
  Affine local;
  if (turn != 0) {
    const float sine = std::sin(glm::radians(turn));
    const float cosine = std::cos(glm::radians(turn));
    // A positive turn is clockwise with y up.
    local = {{cosine, -sine}, {sine, cosine}};
  }
  // Comes before the factors, so that the width doesn't change the slant.
  if (lean != 0) local.y += local.x * std::tan(glm::radians(lean));
  local.x *= m_pose.At(Channel::Width, bone);
  local.y *= m_pose.At(Channel::Height, bone);

  const Vec2 joint = m_bones[bone].joint;
  const Vec2 move = FromDrawing({m_pose.At(Channel::X, bone), m_pose.At(Channel::Y, bone)});
  // Makes the joint the fixed point of turning and scaling. A turn of 90 about (1, 0) takes that
  // point to (0, -1), so the origin becomes (1, 1) and the joint lands on (1, 0) again.
  local.origin = joint + move - local.Direction(joint);
  return local;
}

float Skeleton::Swing(int bone, float seconds) {
  BoneState& state = m_bones[bone];
  const Vec2 reach = state.transform.Direction(FromDrawing(m_rig.bones[bone].reach));
  const Vec2 stiffTip = BonePosition(bone) + reach;
  if (!m_isSwinging) {
    state.stiffTip = state.tip = stiffTip;
    state.tipVelocity = Vec2(0);
  }

  // The small deduction keeps a frame of 1/60 that rounds slightly up at one step. For 0 seconds
  // there are no steps, and so no division by zero below.
  const float steps = std::ceil(seconds / SWING_STEP - 0.01f);
  for (int step = 1; step <= static_cast<int>(steps); ++step) {
    // The target glides from its last position to the new one over the steps, so a long frame
    // doesn't pull the tip in one jerk.
    const Vec2 pull = glm::mix(state.stiffTip, stiffTip, static_cast<float>(step) / steps) - state.tip;
    state.tipVelocity += (pull * SWING_STIFFNESS - state.tipVelocity * SWING_DAMPING) * (seconds / steps);
    state.tip += state.tipVelocity * (seconds / steps);
  }
  state.stiffTip = stiffTip;

  // This is the squared length. It is 0 for a bone without reach or one scaled flat.
  const float length = glm::dot(reach, reach);
  if (length == 0) return 0;
  const Vec2 lag = state.tip - stiffTip;
  // The sideways part of the lag over the reach, taken as radians: a reach of 2 with 0.2 of
  // sideways lag gives 0.1, about 5.7 degrees, before floppiness.
  const float degrees = glm::degrees((reach.y * lag.x - reach.x * lag.y) / length) * m_rig.bones[bone].floppiness;
  // Bends smoothly towards the limit without a hard stop: 5 degrees stay about 4.9, while 32
  // become about 22.6.
  return degrees * WIDEST_SWING_DEGREES / std::hypot(degrees, WIDEST_SWING_DEGREES);
}

}  // namespace engine
