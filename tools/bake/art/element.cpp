/*
 * Turns XML text into a tree of elements, and answers typed questions about their attributes.
 * Parsing checks each tag and attribute against a fixed vocabulary, so a misspelt name stops the
 * load instead of being ignored. Elements and attributes keep a pointer to their source and a line
 * number, from which every failure here makes a SourceError; the Source must therefore outlive the
 * tree. Values stay text until a getter reads them, so a malformed number is reported only when it
 * is asked for.
 */
#include "bake/art/element.h"

#include <algorithm>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "bake/art/scanner.h"

namespace bake {
namespace {

// Adjacent literals join without a space, so each piece but the last ends in one. Without it,
// "rim" and "part" would become the single word "rimpart", and both attributes would be refused.
constexpr std::string_view DRAWN =
    "id fill stroke stroke-width paint line shade light fade at transform mirror twin repeat opacity blur beyond rim "
    "part "
    "hidden";
constexpr std::string_view SHAPED = "smooth round puff tube grow";

/// The attributes that a tag takes, as lists of words. "*" is any name.
using Vocabulary = std::vector<std::string_view>;

const std::map<std::string_view, Vocabulary>& Tags() {
  static const std::map<std::string_view, Vocabulary> TAGS{
      {"svg", {"xmlns unit pixels line viewBox pivot slice tile base whole atlas"}},
      {"colors", {"*"}},
      {"variant", {"*"}},
      {"remove", {"id"}},
      {"defs", {}},
      {"g", {DRAWN}},
      {"merge", {DRAWN}},
      {"marks", {DRAWN}},
      {"cut", {"id at transform mirror repeat"}},
      {"use", {DRAWN, "href x y colors"}},
      {"path", {DRAWN, SHAPED, "d"}},
      {"circle", {DRAWN, SHAPED, "cx cy r"}},
      {"ellipse", {DRAWN, SHAPED, "cx cy rx ry"}},
      {"rect", {DRAWN, SHAPED, "x y width height rx ry"}},
      {"polygon", {DRAWN, SHAPED, "points"}},
      {"polyline", {DRAWN, SHAPED, "points"}},
      {"line", {DRAWN, SHAPED, "x1 y1 x2 y2"}},
      {"star", {DRAWN, SHAPED, "cx cy r inner n"}},
      {"text", {DRAWN, SHAPED, "x y size"}},
      {"shadow", {DRAWN, "cx cy rx ry"}},
      {"glint", {DRAWN, SHAPED, "d cx cy r rx ry"}},
  };
  return TAGS;
}

// An empty vocabulary, as for "defs", allows no attribute, since there is no word to match.
bool Allows(const Vocabulary& vocabulary, std::string_view name) {
  for (const std::string_view words : vocabulary) {
    for (Scanner scanner(words); !scanner.AtEnd();) {
      const std::string_view word = scanner.Word();
      if (word == name || word == "*") return true;
    }
  }
  return false;
}

/// Turns offsets, asked for in rising order, into line numbers.
class LineCounter {
 public:
  explicit LineCounter(std::string_view text) : m_text(text) {}

  int LineAt(std::ptrdiff_t offset) {
    for (; m_offset < std::min(offset, std::ssize(m_text)); ++m_offset) m_line += m_text[m_offset] == '\n';
    return m_line;
  }

 private:
  std::string_view m_text;
  std::ptrdiff_t m_offset = 0;
  int m_line = 1;
};

// The line is taken before the children are visited, and they are visited in document order, which
// gives the counter its rising offsets.
Element Convert(pugi::xml_node node, const Source& source, LineCounter& lines) {
  Element element{
      .tag = node.name(), .text = node.child_value(), .source = &source, .line = lines.LineAt(node.offset_debug())};
  const auto known = Tags().find(element.tag);
  if (known == Tags().end()) element.Fail(fmt::format("unknown element <{}>", element.tag));
  for (const pugi::xml_attribute written : node.attributes()) {
    // An attribute gets the line on which its element's tag opens, even if it is written on a
    // later line of that tag.
    const Attribute attribute{written.name(), written.value(), &source, element.line};
    if (!Allows(known->second, attribute.name)) attribute.Fail(fmt::format("<{}> has no such attribute", element.tag));
    // The XML parser lets a repeated attribute through; it is the failed insertion into the map
    // that shows it.
    if (!element.attributes.emplace(attribute.name, attribute).second) attribute.Fail("is given twice");
  }
  for (const pugi::xml_node child : node.children()) {
    // Comments and text among the children are passed over; the element's text was already taken
    // above.
    if (child.type() == pugi::node_element) element.children.push_back(Convert(child, source, lines));
  }
  return element;
}

}  // namespace

void Attribute::Fail(std::string_view reason) const {
  throw SourceError(source->file, line, fmt::format("{}: {}", name, reason));
}

std::vector<float> Attribute::Numbers(std::size_t fewest, std::size_t most) const {
  // Reading runs inside Parse so that an std::invalid_argument thrown on the way is reported with
  // this attribute's name, file and line.
  const std::vector<float> numbers = Parse([](std::string_view text) {
    std::vector<float> found;
    for (Scanner scanner(text); !scanner.AtEnd();) found.push_back(scanner.Number());
    return found;
  });
  // Callers index into the result without checks of their own, relying on `fewest`.
  if (numbers.size() < fewest) Fail(fmt::format("needs {} numbers, not {}", fewest, numbers.size()));
  if (numbers.size() > most) Fail(fmt::format("takes {} numbers, not {}", most, numbers.size()));
  return numbers;
}

float Attribute::Amount() const {
  const float amount = Numbers(1, 1)[0];
  if (amount < 0) Fail("cannot be negative");
  return amount;
}

Element Element::Parse(const Source& source) {
  LineCounter lines(source.text);
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(source.text.data(), source.text.size());
  if (!result) throw SourceError(source.file, lines.LineAt(result.offset), result.description());
  Element root = Convert(document.document_element(), source, lines);
  if (root.tag != "svg") root.Fail("the root must be <svg>");
  return root;
}

void Element::Fail(std::string_view reason) const { throw SourceError(source->file, line, reason); }

const Attribute* Element::Find(std::string_view name) const {
  const auto found = attributes.find(name);
  return found == attributes.end() ? nullptr : &found->second;
}

const Attribute& Element::Required(std::string_view name) const {
  const Attribute* attribute = Find(name);
  if (!attribute) Fail(fmt::format("<{}> needs {}", tag, name));
  return *attribute;
}

// A missing attribute and an empty one look the same here; use Find where the difference matters.
std::string Element::Text(std::string_view name) const {
  const Attribute* attribute = Find(name);
  return attribute ? attribute->value : "";
}

float Element::Number(std::string_view name, float fallback) const {
  const Attribute* attribute = Find(name);
  return attribute ? attribute->Numbers(1, 1)[0] : fallback;
}

float Element::Amount(std::string_view name, float fallback) const {
  const Attribute* attribute = Find(name);
  return attribute ? attribute->Amount() : fallback;
}

// A missing attribute counts as "no", but any other word, such as "true", is an error rather than
// a silent no.
bool Element::Flag(std::string_view name) const {
  const Attribute* attribute = Find(name);
  if (attribute && attribute->value != "yes" && attribute->value != "no") attribute->Fail("is \"yes\" or \"no\"");
  return attribute && attribute->value == "yes";
}

// Searches depth first in document order, so where an id occurs twice the first one wins. The
// element itself is not considered.
const Element* Element::WithId(std::string_view id) const {
  for (const Element& child : children) {
    if (child.Text("id") == id) return &child;
    if (const Element* found = child.WithId(id)) return found;
  }
  return nullptr;
}

}  // namespace bake
