/*
 * Keeps the mesh together with a copy of the text, style, box and colour it was laid out from, and
 * compares them at each request.
 */
#include "engine/render/text_block.h"

namespace engine {

void TextBlock::Describe(Fields<TextBlock>& fields) {
  fields.Base<TextStyle>();
  fields.Optional("text", &TextBlock::text);
}

const TextMesh& TextBlock::CurrentMesh() const {
  const TextStyle& style = *this;
  if (!m_laidOut || m_laidOut->text != text || m_laidOut->style != style || m_laidOut->box != TextBox() ||
      m_laidOut->color != TextColor()) {
    m_laidOut = {text, style, TextBox(), TextColor()};
    m_mesh = TextMesh::Layout(text, style, m_laidOut->box, m_laidOut->color);
  }
  return m_mesh;
}

TextMesh& TextBlock::RebuildMesh() {
  // Without its record the mesh counts as outdated, so earlier edits to it are discarded.
  m_laidOut.reset();
  CurrentMesh();
  return m_mesh;
}

Vec2 TextBlock::PreferredSize(float width) const {
  TextStyle style = *this;
  style.minFontSize = 0;
  return TextMesh::Layout(text, style, {Vec2(0), {width, 0}}, WHITE).bounds.Size();
}

}  // namespace engine
