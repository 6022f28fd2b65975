/*
 * Turns the colour texts of drawings into numbers. Resolve peels off shading suffixes and follows
 * names until it meets a hex colour or a built-in one, while Recolor writes finished hex values
 * back into `own`, where later lookups find them first.
 */
#include "bake/art/palette.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "bake/art/scanner.h"

namespace bake {
namespace {

// The whole text must be digits of the base: empty text, trailing characters and numbers too big
// for the type give nothing.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text, int base) {
  Number number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

Rgba Towards(Rgba color, Rgba target, float share) { return {glm::vec3(glm::mix(color, target, share)), color.a}; }

std::optional<Rgba> ParseHexColor(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  std::string digits(text.substr(1));
  // Short forms are brought to eight digits: "#f80" becomes "ff8800" and then "ff8800ff", which is
  // opaque. Other lengths fail the size check below.
  if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
  if (digits.size() == 6) digits += "ff";
  const std::optional<std::uint32_t> bits = ParseWhole<std::uint32_t>(digits, 16);
  if (digits.size() != 8 || !bits) return std::nullopt;
  return Rgba(*bits >> 24, *bits >> 16 & 0xff, *bits >> 8 & 0xff, *bits & 0xff) / 255.0f;
}

Rgba Palette::Resolve(std::string_view color, const Attribute& where, int depth) const {
  constexpr int MAX_DEPTH = 16;
  if (depth > MAX_DEPTH) where.Fail("the colour is defined by itself");
  // The last suffix is peeled first, so "fur+30-10" is "fur+30" leant 10% towards shade. A name
  // such as "dark-blue" passes through whole, since "blue" is no number, but a name ending in a
  // sign and digits could not be looked up.
  if (const std::size_t sign = color.find_last_of("+-"); sign != std::string_view::npos) {
    if (const std::optional<unsigned> percent = ParseWhole<unsigned>(color.substr(sign + 1), 10)) {
      return Towards(Resolve(color.substr(0, sign), where, depth + 1), color[sign] == '+' ? SUNLIGHT : SHADE,
                     std::min(static_cast<float>(*percent) / 100, 1.0f));
    }
  }
  if (const std::optional<Rgba> hex = ParseHexColor(color)) return *hex;
  // From here on the definition takes the blame for errors, not the place that used the name.
  for (const Attributes* names : {&own, &shared}) {
    const auto found = names->find(color);
    if (found != names->end()) return Resolve(found->second.value, found->second, depth + 1);
  }
  if (color == "white") return Rgba(1);
  if (color == "ink") return INK;
  where.Fail(fmt::format("unknown colour \"{}\"", color));
}

// Values are resolved now and stored as hex, so later changes in `outer` do not reach them. A name
// given twice keeps its last value.
void Palette::Recolor(const Attribute& list, const Palette& outer) {
  Attribute words = list;
  std::ranges::replace_if(
      words.value, [](char c) { return c == ':' || c == ';'; }, ' ');
  // With the marks turned to spaces, names and values are simply alternate words. A name without a
  // value makes Word throw.
  words.Parse([&](std::string_view text) {
    for (Scanner scanner(text); !scanner.AtEnd();) {
      const std::string name(scanner.Word());
      const glm::ivec4 bytes(glm::round(outer.Resolve(scanner.Word(), list) * 255.0f));
      own[name] = {name, fmt::format("#{:02x}{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b, bytes.a), list.source,
                   list.line};
    }
  });
}

}  // namespace bake
