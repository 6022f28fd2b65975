/*
 * Shows a given picture on the component's own image, leaving it unchanged when either is missing.
 */
#include "minigames/wardrobe/dressup_item_thumb.h"

#include "engine/ui/image.h"

namespace minigames {

void DressupItemThumb::Describe(Fields<DressupItemThumb>&) {}

void DressupItemThumb::Initialize(const Picture& sprite) {
  m_thumb = GetComponent<Image>();
  if (m_thumb && sprite) m_thumb->picture = sprite;
}

}  // namespace minigames
