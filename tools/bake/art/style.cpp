/*
 * Works out how an element is painted. Style::Apply lays the element's attributes over the
 * inherited style, PlainLineWidth tells whether the result is a bare line, and MakeBody turns it
 * into paint. ReadEffects separately fills in what acts on the whole figure.
 */
#include "bake/art/style.h"

#include <fmt/format.h>

#include "bake/art/scanner.h"

namespace bake {
namespace {

constexpr float LINE_DARKNESS = 0.58f;
constexpr float PLAIN_LINE_WIDTH = 5;
constexpr float GLINT_WIDTH = 10;
constexpr float GLINT_OPACITY = 0.6f;
constexpr float SHADOW_OPACITY = 0.2f;
constexpr float SHADOW_BLUR_PER_RADIUS = 0.14f;

std::vector<Rgba> ReadColors(const Attribute& attribute, const Palette& palette) {
  // An empty list is how a style says that it does not fill.
  if (attribute.value == "none") return {};
  return attribute.Parse([&](std::string_view text) {
    std::vector<Rgba> colors;
    for (Scanner scanner(text); !scanner.AtEnd();) colors.push_back(palette.Resolve(scanner.Word(), attribute));
    return colors;
  });
}

Fade ReadFade(const Attribute& attribute) {
  if (attribute.value == "radial") return Fade::Radial;
  if (attribute.value == "down") return Fade::Down;
  if (attribute.value == "up") return Fade::Up;
  attribute.Fail("is \"radial\", \"down\" or \"up\"");
}

}  // namespace

void Style::Apply(const Element& element, const Palette& palette, float scale) {
  // Shadows and glints start afresh and inherit no paint; their own attributes still apply below.
  if (element.tag == "shadow") *this = {.fill = {INK}, .flat = true};
  if (element.tag == "glint") {
    *this = element.Find("d") ? Style{.stroke = Rgba(1), .strokeWidth = GLINT_WIDTH} : Style{.fill = {Rgba(1)}};
    flat = true;
  }
  const Attribute* newFill = element.Find("fill");
  const Attribute* newStroke = element.Find("stroke");
  // A new fill drops the inherited stroke and a new stroke drops the inherited fill. The element's
  // own stroke is set after this, so an element that gives both keeps both.
  if (newFill || (newStroke && newStroke->value != "none")) {
    fill = newFill ? ReadColors(*newFill, palette) : std::vector<Rgba>{};
    if (!fill.empty()) stroke.reset();
  }
  if (newStroke)
    stroke = newStroke->value == "none" ? std::nullopt : std::optional(palette.Resolve(newStroke->value, *newStroke));
  if (const Attribute* width = element.Find("stroke-width")) strokeWidth = width->Amount();
  // Scaled here, once, because descendants inherit it in the root's coordinates; strokeWidth stays
  // unscaled until MakeBody.
  if (const Attribute* width = element.Find("line")) line = width->Amount() * scale;
  shade = element.Amount("shade", shade);
  light = element.Amount("light", light);
  if (const Attribute* paint = element.Find("paint")) {
    if (paint->value != "flat" && paint->value != "solid") paint->Fail("is \"flat\" or \"solid\"");
    flat = paint->value == "flat";
  }
}

float Style::PlainLineWidth() const { return fill.empty() && stroke ? strokeWidth.value_or(PLAIN_LINE_WIDTH) : 0; }

Body Style::MakeBody(const Element& element, float scale) const {
  if (fill.empty() && !stroke) element.Fail(fmt::format("<{}> needs a fill or a stroke", element.tag));
  // The shape's area is then the line itself, so the stroke's colour fills it.
  if (fill.empty()) return {.fill = {*stroke}};

  Body body{.fill = fill};
  if (!flat) {
    body.lineColor = Towards(fill.back(), INK, LINE_DARKNESS);
    body.lineWidth = line;
    body.shade = shade;
    body.light = fill.size() == 1 ? light : 0;
  }
  // A stroke replaces the darkened outline and shows even on flat paint. A width of 3 at scale 2
  // gives 6, while line needs no scaling.
  if (stroke) {
    body.lineColor = *stroke;
    body.lineWidth = strokeWidth ? *strokeWidth * scale : line;
  }
  return body;
}

void ReadEffects(const Element& element, const Palette& palette, float scale, Figure& figure) {
  const bool isShadow = element.tag == "shadow";
  figure.hidden = element.Flag("hidden");
  figure.opacity = element.Amount("opacity", isShadow ? SHADOW_OPACITY : element.tag == "glint" ? GLINT_OPACITY : 1);
  // A shadow with ry 50 blurs by 7 in its own coordinates, before scaling.
  figure.blur = scale * element.Amount("blur", isShadow ? element.Amount("ry") * SHADOW_BLUR_PER_RADIUS : 0);
  figure.isBlurredBeyond = element.Flag("beyond");
  if (const Attribute* fade = element.Find("fade")) figure.fade = ReadFade(*fade);
  if (const Attribute* rim = element.Find("rim")) {
    rim->Parse([&](std::string_view text) {
      Scanner scanner(text);
      figure.rimWidth = scale * scanner.Number();
      figure.rimColor = scanner.AtEnd() ? Rgba(1) : palette.Resolve(scanner.Word(), *rim);
    });
  }
}

}  // namespace bake
