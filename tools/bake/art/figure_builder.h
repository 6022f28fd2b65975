#pragma once

#include <map>

#include "bake/art/drawing.h"
#include "bake/art/figure.h"

namespace bake {

/// Works a drawing's elements out into a figure.
class FigureBuilder {
 public:
  explicit FigureBuilder(const Sources& sources) : m_sources(sources) {}

  Figure Build(const Drawing& drawing, const Palette& palette);

 private:
  struct Context;

  void AddChildren(const Element& element, const Context& context, Figure& parent);
  /// Adds each of the element's mirrored and repeated copies.
  void AddElement(const Element& element, const Context& outer, Figure& parent);
  void AddCopy(const Element& element, const Context& context, Figure& parent);
  void AddUse(const Element& element, Context context, Figure& figure);
  void AddBody(const Element& element, const Context& context, Figure& figure);
  void AddPiece(const Element& element, const Context& context);
  const Drawing& Referenced(const Attribute& href, std::string_view name);

  const Sources& m_sources;
  std::map<const Source*, Drawing> m_referenced;
};

}  // namespace bake
