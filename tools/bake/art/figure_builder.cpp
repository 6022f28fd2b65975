/*
 * Walks a drawing's element tree and builds the tree of figures from it, with transforms,
 * inherited style, palette and part handed down in a Context that each level copies and changes.
 * An element becomes one copy per repeat and mirror, and each copy becomes a figure of its own, a
 * piece of the body being put together, or a bite out of one. Which of these it is depends on the
 * context: `piecesOf` is set inside a shape or merge and cleared again for its markings.
 * References to other drawings load them on first use and keep them.
 */
#include "bake/art/figure_builder.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "bake/art/scanner.h"
#include "bake/art/style.h"
#include "bake/art/svg_syntax.h"

namespace bake {

/// What an element inherits from the elements round it.
struct FigureBuilder::Context {
  const Drawing* drawing = nullptr;
  const Palette* palette = nullptr;
  Style style;
  glm::mat3 transform{1};
  std::string part;
  /// A finished drawing placed inside another keeps its parts to itself.
  bool cutsParts = true;
  /// The figure whose body is being put together, inside a merge or a cut.
  Figure* piecesOf = nullptr;
  bool piecesBite = false;
  /// The figure that this element is a marking of.
  Figure* marked = nullptr;
  int useDepth = 0;

  // The factor by which lengths grow on average: stretching by 2 one way and 8 the other gives 4.
  // The absolute value keeps a mirrored element, whose determinant is negative, from yielding a
  // root of a negative number.
  float Scale() const { return std::sqrt(std::abs(glm::determinant(transform))); }

  Context ForMarkings(Figure& figure) const {
    Context context = *this;
    context.style = style.ForMarkings();
    context.piecesOf = nullptr;
    context.piecesBite = false;
    context.marked = &figure;
    return context;
  }
};

namespace {

glm::mat3 OwnTransform(const Element& element) {
  glm::mat3 transform(1);
  if (const Attribute* at = element.Find("at")) {
    const std::vector<float> n = at->Numbers(2, 4);
    // The rightmost matrix acts first: the element is scaled, turned, and then moved to its place.
    // What `transform` adds below acts before all of these.
    transform = Translation({n[0], n[1]}) * Rotation(n.size() > 2 ? n[2] : 0) * Scaling(Point(n.size() > 3 ? n[3] : 1));
  }
  if (const Attribute* written = element.Find("transform")) transform *= written->Parse(ParseTransform);
  if (element.tag == "use") transform *= Translation({element.Number("x"), element.Number("y")});
  return transform;
}

std::vector<glm::mat3> RepeatedTransforms(const Element& element) {
  std::vector<glm::mat3> transforms{OwnTransform(element)};
  if (const Attribute* repeat = element.Find("repeat")) {
    repeat->Parse([&](std::string_view text) {
      Scanner scanner(text);
      const float count = scanner.Number();
      // Each step is applied on the outside of the copy before, so it is measured in the parent's
      // coordinates. A count of 3 with a step of 10 to the right puts copies at 0, 10 and 20; a
      // count below 1 still leaves the first.
      const glm::mat3 step = ParseTransform(scanner.Rest());
      while (static_cast<float>(transforms.size()) < count) transforms.push_back(step * transforms.back());
    });
  }
  return transforms;
}

/// Whether any of the figure belongs to another part than this.
bool LeavesPart(const Figure& figure, const std::string& part) {
  return figure.part != part ||
         std::ranges::any_of(figure.children, [&](const Figure& child) { return LeavesPart(child, part); });
}

}  // namespace

Figure FigureBuilder::Build(const Drawing& drawing, const Palette& palette) {
  Context context{&drawing, &palette};
  context.style.Apply(drawing.root, palette, 1);
  Figure figure;
  AddChildren(drawing.root, context, figure);
  return figure;
}

void FigureBuilder::AddChildren(const Element& element, const Context& context, Figure& parent) {
  for (const Element& child : element.children) {
    if (child.tag != "defs") AddElement(child, context, parent);
  }
}

void FigureBuilder::AddElement(const Element& element, const Context& outer, Figure& parent) {
  Context context = outer;
  if (element.tag == "marks") {
    if (!outer.piecesOf && !outer.marked) element.Fail("<marks> belongs in a shape or a <merge>");
    if (outer.piecesOf) context = outer.ForMarkings(*outer.piecesOf);
  }
  // The style is worked out once, at the scale outside the element, and shared by all its copies;
  // their own transforms come in only afterwards.
  context.style.Apply(element, *context.palette, outer.Scale());

  const auto addCopies = [&](const glm::mat3& side, const char* partAttribute) {
    // The part stays set in the shared context, so a mirrored copy without a "twin" belongs to the
    // same part as its original.
    if (context.cutsParts && element.Find(partAttribute)) context.part = element.Text(partAttribute);
    for (const glm::mat3& transform : RepeatedTransforms(element)) {
      context.transform = outer.transform * side * transform;
      AddCopy(element, context, parent);
    }
  };
  addCopies(glm::mat3(1), "part");
  if (element.Find("mirror") && element.Text("mirror") != "no") {
    // Reflects about the upright line at the given x: with a mirror of 50, a point at 30 lands on
    // 70. As it stands left of the element's own transform, the line is in the parent's
    // coordinates.
    addCopies(Translation({2 * element.Number("mirror"), 0}) * Scaling({-1, 1}), "twin");
  }
}

void FigureBuilder::AddCopy(const Element& element, const Context& context, Figure& parent) {
  if (element.tag == "cut") {
    Context bites = context;
    // Among markings no body is being put together, so the cut falls back to the body that is
    // marked, even from within a group of markings.
    bites.piecesOf = context.piecesOf ? context.piecesOf : context.marked;
    bites.piecesBite = true;
    if (!bites.piecesOf) element.Fail("<cut> belongs in a shape or a <merge>");
    AddChildren(element, bites, parent);
    return;
  }
  if (context.piecesOf) {
    AddPiece(element, context);
    return;
  }

  Figure figure{.part = context.part};
  ReadEffects(element, *context.palette, context.Scale(), figure);
  if (element.tag == "use") {
    AddUse(element, context, figure);
  } else if (element.tag == "g" || element.tag == "marks") {
    AddChildren(element, context, figure);
  } else {
    AddBody(element, context, figure);
  }
  // The figure may be moved only now that its subtree is done, because the contexts below held
  // pointers to it. A hidden figure is kept if it or anything in it belongs to another part than
  // its parent.
  if (!figure.hidden || LeavesPart(figure, parent.part)) parent.children.push_back(std::move(figure));
}

void FigureBuilder::AddBody(const Element& element, const Context& context, Figure& figure) {
  // The body must exist before any piece is added, since pieces write straight into it.
  figure.body = context.style.MakeBody(element, context.Scale());
  Context pieces = context;
  pieces.piecesOf = &figure;
  AddPiece(element, pieces);
}

void FigureBuilder::AddPiece(const Element& element, const Context& context) {
  Figure& figure = *context.piecesOf;
  if (element.tag == "use") {
    AddUse(element, context, figure);
  } else if (element.tag == "g" || element.tag == "merge") {
    AddChildren(element, context, figure);
  } else {
    // Pieces are brought into the root's coordinates at once, so that shapes from differently
    // placed groups can share one body. The thickness is a plain length and takes the average
    // scale.
    Shape shape = ReadShape(element, context.style.PlainLineWidth());
    Transform(shape.area, context.transform);
    shape.thickness *= context.Scale();
    if (context.piecesBite) {
      // A bite contributes its area alone; its child elements are not visited.
      figure.body->bites.insert(figure.body->bites.end(), shape.area.begin(), shape.area.end());
    } else {
      figure.body->shape.Add(shape);
      AddChildren(element, context.ForMarkings(figure), figure);
    }
  }
}

// The context comes by value, so the palette, drawing and depth set here end with this use. The
// new palette is a local that the context points to, valid for this call only.
void FigureBuilder::AddUse(const Element& element, Context context, Figure& figure) {
  constexpr int MAX_DEPTH = 12;
  const Attribute& href = element.Required("href");
  if (++context.useDepth > MAX_DEPTH) href.Fail("the element uses itself");
  if (!element.children.empty()) element.Fail("<use> takes no markings: put both in a <merge>");
  // "#id" means an element of the current drawing, "name" all of another, and "name#id" one
  // element of another.
  const std::size_t hash = href.value.find('#');
  const Palette& outerPalette = *context.palette;
  Palette palette = outerPalette;
  if (hash != 0) {
    context.drawing = &Referenced(href, href.value.substr(0, hash));
    if (IsShared(*context.drawing->root.source)) {
      const Palette& defaults = context.drawing->palette;
      // Inserting leaves existing entries alone, so a shared drawing takes the user's colours and
      // its own only fill the gaps.
      palette.own.insert(defaults.own.begin(), defaults.own.end());
      palette.shared.insert(defaults.shared.begin(), defaults.shared.end());
    } else {
      palette = context.drawing->palette;
      context.cutsParts = false;
    }
  }
  if (const Attribute* colors = element.Find("colors")) palette.Recolor(*colors, outerPalette);
  context.palette = &palette;

  if (hash == std::string::npos) {
    AddChildren(context.drawing->root, context, figure);
  } else if (const Element* target = context.drawing->root.WithId(href.value.substr(hash + 1))) {
    Element shown = *target;
    // Only the copy loses its "hidden", so a hidden element can serve as a pattern that shows
    // where it is used.
    shown.attributes.erase("hidden");
    AddElement(shown, context, figure);
  } else {
    href.Fail(fmt::format("no element \"{}\"", href.value));
  }
}

const Drawing& FigureBuilder::Referenced(const Attribute& href, std::string_view name) {
  const Source* source = FindDrawing(m_sources, *href.source, name);
  if (!source) href.Fail(fmt::format("no drawing \"{}\"", name));
  // Contexts hold pointers into this map while nested uses add to it, which works because a
  // std::map does not move its entries.
  if (!m_referenced.contains(source)) m_referenced.emplace(source, Drawing::Load(m_sources, *source));
  return m_referenced.at(source);
}

}  // namespace bake
