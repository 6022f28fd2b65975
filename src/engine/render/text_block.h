#pragma once

#include <optional>
#include <string>

#include "engine/render/text_mesh.h"

namespace engine {

/// What texts in the world and in canvases share: the string, its style and its mesh, which is laid out again whenever
/// anything has changed. A component derives from it, and its Describe calls `fields.Base<TextBlock>()`; effects find
/// either kind with GetComponent<TextBlock>().
class TextBlock : public TextStyle {
 public:
  static void Describe(Fields<TextBlock>& fields);

  virtual ~TextBlock() = default;

  std::string text;

  const TextMesh& CurrentMesh() const;
  /// Lays the text out afresh and gives the mesh to edit. The edits are drawn until the next call or change.
  TextMesh& RebuildMesh();
  /// The size that the text takes at its full font size when wrapped at this width; 0 for no wrapping.
  Vec2 PreferredSize(float width = 0) const;

 protected:
  virtual Rect TextBox() const = 0;
  virtual Color TextColor() const = 0;

 private:
  struct Source {
    std::string text;
    TextStyle style;
    Rect box;
    Color color;
  };

  mutable std::optional<Source> m_laidOut;
  mutable TextMesh m_mesh;
};

}  // namespace engine
