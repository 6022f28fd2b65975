/*
 * Keeps every renderer in one registry, works out the matrix that each is drawn with, and tells
 * listeners when one enters or leaves view. DrawMatrix picks the point to tip about and Faced does
 * the turning; the visibility test uses that same matrix, so it judges a renderer where it is
 * drawn. NoticeVisibility compares this test with the state kept from its last run.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/render_group.h"

namespace engine {
namespace {

std::vector<Renderer*>& Registry() {
  // Never destroyed, since objects may outlive the other statics.
  static auto* renderers = new std::vector<Renderer*>;
  return *renderers;
}

/// A camera in use, with what it sees.
struct View {
  const Camera* camera;
  Frustum frustum;
};

std::vector<View> CurrentViews() {
  std::vector<View> views;
  for (const Ref<Camera>& camera : Camera::InUse()) views.push_back({camera.Get(), camera->ViewFrustum()});
  return views;
}

bool IsInAny(const std::vector<View>& views, const Renderer& renderer) {
  return renderer.IsActiveAndEnabled() && std::ranges::any_of(views, [&](const View& view) {
           return view.camera->cullingMask.Contains(renderer.Owner().GetLayer()) &&
                  view.frustum.Touches(renderer.LocalBounds().Transformed(renderer.DrawMatrix(view.camera)));
         });
}

/// The shortest turn that lays the placement's plane across the line of sight, whichever side of it is seen.
glm::mat3 TipAcross(const Mat4& placement, Vec3 sight) {
  const Vec3 normal = Normalized(glm::cross(Normalized(Vec3(placement[0])), Normalized(Vec3(placement[1]))));
  // Flipping the normal keeps the dot product at 0 or more, so the quaternion's real part below is
  // at least 1 and can be normalized.
  const Vec3 away = glm::dot(normal, sight) < 0 ? -normal : normal;
  // Normalizing (1 + cosine, cross product) halves the angle, as a quaternion needs: for 60
  // degrees, (1.5, 0.866) becomes (0.866, 0.5), the cosine and sine of 30.
  return glm::mat3_cast(glm::normalize(Quat(1 + glm::dot(away, sight), glm::cross(away, sight))));
}

}  // namespace

void Renderer::Describe(Fields<Renderer>& fields) {
  fields.Optional("sortingLayer", &Renderer::sortingLayer);
  fields.Optional("sortingOrder", &Renderer::sortingOrder);
  fields.Optional("depthBias", &Renderer::depthBias);
  fields.Optional("facing", &Renderer::facing);
  fields.Optional("material", &Renderer::material);
  fields.Optional("mask", &Renderer::mask);
}

Renderer::Renderer() : m_index(Registry().size()) { Registry().push_back(this); }

Renderer::~Renderer() {
  // The last renderer moves into the gap, which makes removal quick but changes the registry's
  // order. Its index must be updated with it, or its own destructor would remove another renderer.
  Registry()[m_index] = Registry().back();
  Registry()[m_index]->m_index = m_index;
  Registry().pop_back();
}

const std::vector<Renderer*>& Renderer::All() { return Registry(); }

const Material& Renderer::OwnMaterial() {
  // Copies again if `material` has been assigned since the last call; otherwise both fields match
  // and the same copy is returned.
  if (!material || material != m_ownMaterial) material = m_ownMaterial = material.Copy();
  return material;
}

bool Renderer::IsVisible() const { return IsInAny(CurrentViews(), *this); }

Mat4 Renderer::DrawMatrix(const Camera* camera) const {
  // Under a group the foot is the group's position, so that all its members turn about one point.
  const RenderGroup* group = facing == Facing::Camera ? RenderGroup::Of(Owner()) : nullptr;
  return Faced(Owner().WorldMatrix(), (group ? group->Owner() : Owner()).Position(), camera);
}

Mat4 Renderer::Faced(const Mat4& placement, Vec3 foot, const Camera* camera) const {
  if (facing == Facing::Ground) {
    // The art's height is scaled by the object's y scale, as it would be standing.
    const Vec3 top = Normalized(Vec3(placement[2])) * glm::length(Vec3(placement[1]));
    // The art's y goes along the object's z and its z along the object's negative y, a quarter
    // turn that does not mirror it.
    return {placement[0], Vec4(top, 0), -placement[1], placement[3]};
  }
  if (facing == Facing::Fixed || !camera || camera->isOrthographic) return placement;
  Mat4 tip = TipAcross(placement, camera->Owner().Forward());
  // This offset holds the foot still: tip * foot + (foot - tip * foot) = foot.
  tip[3] = Vec4(foot - glm::mat3(tip) * foot, 1);
  return tip * placement;
}

Bounds Renderer::WorldBounds() const { return LocalBounds().Transformed(DrawMatrix(Camera::Main().Get())); }

void Renderer::NoticeVisibility() {
  const std::vector<View> views = CurrentViews();
  std::vector<Ref<Renderer>> changed;
  for (Renderer* renderer : Registry()) {
    if (renderer->OnBecameVisible.IsEmpty() && renderer->OnBecameInvisible.IsEmpty()) {
      // Forgetting the state while nobody listens is what lets the first listener hear Visible if
      // it is already in view.
      renderer->m_wasVisible = false;
    } else if (IsInAny(views, *renderer) != renderer->m_wasVisible) {
      changed.emplace_back(renderer);
    }
  }
  std::sort(changed.begin(), changed.end());
  // Events are raised only after the registry has been walked, since a handler may create or
  // destroy renderers. A Ref to one destroyed meanwhile tests false and is skipped.
  for (const Ref<Renderer>& renderer : changed) {
    if (!renderer) continue;
    renderer->m_wasVisible = !renderer->m_wasVisible;
    (renderer->m_wasVisible ? renderer->OnBecameVisible : renderer->OnBecameInvisible).Raise();
  }
}

}  // namespace engine
