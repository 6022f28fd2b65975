/*
 * Passes one command on to all the adjusters found among the children, with both public actions
 * sharing the same loop.
 */
#include "presentation/helpers/adjust_renderers.h"

#include "presentation/helpers/adjust_renderer.h"

namespace presentation {

void AdjustRenderers::Describe(Fields<AdjustRenderers>& fields) {
  fields.Action("AdoptSprites", &AdjustRenderers::AdoptSprites);
  fields.Action("ResetSprites", &AdjustRenderers::ResetSprites);
}

void AdjustRenderers::AdoptSprites() { ForEach(&AdjustRenderer::AdoptSprite); }

void AdjustRenderers::ResetSprites() { ForEach(&AdjustRenderer::Reset); }

void AdjustRenderers::ForEach(void (AdjustRenderer::*command)()) {
  // The search is repeated for each command, so adjusters added since the last one are included.
  // When there are none, the error is logged and the loop does nothing.
  const std::vector<Ref<AdjustRenderer>> adjusters = GetComponentsInChildren<AdjustRenderer>();
  if (adjusters.empty()) Log::Error("Could not find any IslandObjects that are children of {}", Owner().name);
  for (const Ref<AdjustRenderer>& adjuster : adjusters) (*adjuster.*command)();
}

}  // namespace presentation
