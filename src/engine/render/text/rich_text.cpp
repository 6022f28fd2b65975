/*
 * Turns UTF-8 into letters that each carry their own look. ReadLetters walks the text once: at a
 * '<' it offers what stands before the next '>' to OpenTags, and whatever is no tag is decoded as
 * ordinary characters. OpenTags has a separate stack for sizes, colours and weights, so tags of
 * different kinds may overlap without nesting.
 */
#include "engine/render/text/rich_text.h"

#include <bit>
#include <charconv>
#include <map>
#include <optional>

namespace engine {
namespace {

constexpr char32_t REPLACEMENT = 0xfffd;

char32_t TakeCode(std::string_view& text) {
  constexpr int BITS_PER_BYTE = 6;
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading ones of the first byte give the length: 0xE4 is 11100100, so three bytes, and its
  // low four bits begin the code.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return REPLACEMENT;
  char32_t code = lead & (0x7f >> length);
  for (int byte = 1; byte < length; ++byte) {
    // The byte that breaks the sequence is left in the text, to be read as the start of the next
    // character.
    if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1) return REPLACEMENT;
    code = code << BITS_PER_BYTE | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  return code;
}

template <class Number, class... Base>
std::optional<Number> ParseNumber(std::string_view text, Base... base) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
  // Anything left over makes it no number, so "12px" is refused.
  if (error != std::errc() || end != text.data() + text.size()) return {};
  return number;
}

/// The tags that are open at some point of a text.
class OpenTags {
 public:
  explicit OpenTags(const Letter& plain)
      : m_sizes{plain.size}, m_colors{plain.color}, m_weights{plain.isBold}, m_font(plain.font) {}

  Letter Dress(char32_t code) const { return {code, m_sizes.back(), m_colors.back(), m_weights.back(), m_font}; }

  /// Takes what stands between the brackets; false when that is no tag.
  bool Apply(std::string_view tag) {
    if (tag == "/b") return Close(m_weights);
    if (tag == "/size") return Close(m_sizes);
    if (tag == "/color") return Close(m_colors);
    if (tag == "b") return Open(m_weights, std::optional(true));

    // Without a '=', npos + 1 wraps round to 0 and the value is the whole tag, which then matches
    // neither prefix below.
    std::string_view value = tag.substr(tag.find('=') + 1);
    if (value.size() > 1 && value.starts_with('"') && value.ends_with('"')) value = value.substr(1, value.size() - 2);
    if (tag.starts_with("size=")) {
      const std::optional<float> size = ParseNumber<float>(value);
      return size > 0 && size < ENDLESS && Open(m_sizes, size);
    }
    std::optional<Color> color = tag.starts_with("color=") ? ParseColor(value) : std::nullopt;
    // Coloured words fade with the rest.
    if (color) color->a *= m_colors.front().a;
    // An unknown tag or a bad colour ends here with no value, so nothing is pushed and the
    // brackets are shown as text.
    return Open(m_colors, color);
  }

 private:
  template <class T>
  static bool Open(std::vector<T>& stack, std::optional<T> value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }
  template <class T>
  static bool Close(std::vector<T>& stack) {
    // The bottom entry is the plain look and must stay, since Dress reads the back of each stack.
    if (stack.size() == 1) return false;
    stack.pop_back();
    return true;
  }

  std::vector<float> m_sizes;
  std::vector<Color> m_colors;
  std::vector<bool> m_weights;
  Typeface m_font;
};

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
  static const std::map<std::string_view, unsigned> NAMED{
      {"black", 0x000000}, {"blue", 0x0000ff},   {"cyan", 0x00ffff},    {"gray", 0x808080},
      {"green", 0x008000}, {"grey", 0x808080},   {"magenta", 0xff00ff}, {"orange", 0xffa500},
      {"red", 0xff0000},   {"purple", 0x800080}, {"white", 0xffffff},   {"yellow", 0xffff00}};
  if (const auto named = NAMED.find(text); named != NAMED.end()) return Color::FromHex(named->second);
  const auto bits = text.starts_with('#') ? ParseNumber<unsigned>(text.substr(1), 16) : std::nullopt;
  if (bits && text.size() == std::string_view("#rrggbb").size()) return Color::FromHex(*bits);
  if (bits && text.size() == std::string_view("#rrggbbaa").size()) {
    // "#ff000080" splits into ff0000 and an alpha of 0x80 / 0xff, about 0.5.
    return Color::FromHex(*bits >> 8, static_cast<float>(*bits & 0xff) / 0xff);
  }
  return {};
}

std::vector<Letter> ReadLetters(std::string_view text, const Letter& plain, bool hasTags) {
  std::vector<Letter> letters;
  OpenTags tags(plain);
  while (!text.empty()) {
    const std::size_t end = hasTags && text.front() == '<' ? text.find('>') : std::string_view::npos;
    if (end != std::string_view::npos && tags.Apply(text.substr(1, end - 1))) {
      text.remove_prefix(end + 1);
    } else {
      // TakeCode removes at least one byte, so the loop always ends.
      letters.push_back(tags.Dress(TakeCode(text)));
    }
  }
  return letters;
}

}  // namespace engine
