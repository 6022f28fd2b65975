/*
 * Bounds and drawing both read CurrentMesh, so culling and picture rest on the same laid-out
 * characters.
 */
#include "engine/render/world_text.h"

namespace engine {

void WorldText::Describe(Fields<WorldText>& fields) {
  fields.Base<Renderer>();
  fields.Base<TextBlock>();
  fields.Optional("color", &WorldText::color);
  fields.Optional("size", &WorldText::size);
}

Bounds WorldText::LocalBounds() const {
  Bounds bounds;
  for (const TextMesh::Character& character : CurrentMesh().characters) {
    for (const Vertex& vertex : character.vertices) bounds.Include(vertex.position);
  }
  return bounds;
}

// Without a material the mesh is drawn with WHITE; `color` reaches it separately, through
// TextColor.
void WorldText::Draw(DrawList& list) const { CurrentMesh().Draw(list, material ? material->color : WHITE); }

}  // namespace engine
