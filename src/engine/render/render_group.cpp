/*
 * Keeps a static map from each object to its enabled group, which Enabled fills and Disabled
 * empties, so that finding a group costs one lookup at each step up the parents.
 */
#include "engine/render/render_group.h"

#include <unordered_map>

namespace engine {
namespace {

std::unordered_map<const Object*, const RenderGroup*> s_groups;

}  // namespace

void RenderGroup::Describe(Fields<RenderGroup>& fields) {
  fields.Optional("sortingLayer", &RenderGroup::sortingLayer);
  fields.Optional("sortingOrder", &RenderGroup::sortingOrder);
  fields.Optional("depthBias", &RenderGroup::depthBias);
}

const RenderGroup* RenderGroup::Of(const Object& object) {
  const RenderGroup* outermost = nullptr;
  if (s_groups.empty()) return outermost;
  // The walk goes on to the root instead of stopping at the first hit.
  for (const Object* at = &object; at; at = at->Parent().Get()) {
    if (const auto found = s_groups.find(at); found != s_groups.end()) outermost = found->second;
  }
  return outermost;
}

void RenderGroup::Enabled() { s_groups[&Owner()] = this; }
void RenderGroup::Disabled() { s_groups.erase(&Owner()); }

}  // namespace engine
