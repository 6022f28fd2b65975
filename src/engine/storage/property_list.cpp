/*
 * Parses the XML with pugixml and walks its elements recursively, building a Json value from the
 * inside out. ReadValue chooses by element name: plain kinds go through Text or Number, while
 * arrays and dictionaries call it again for their children. Whatever does not fit goes to Refuse,
 * which throws, so a caller gets the whole value or none.
 */
#include "engine/storage/property_list.h"

#include <charconv>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/storage/crypto/base64.h"

namespace engine {
namespace {

[[noreturn]] void Refuse(std::string_view reason) { throw FormatError(fmt::format("Bad property list: {}", reason)); }

std::vector<pugi::xml_node> Elements(pugi::xml_node parent) {
  std::vector<pugi::xml_node> elements;
  for (const pugi::xml_node child : parent) {
    if (child.type() == pugi::node_element) elements.push_back(child);
  }
  return elements;
}

// Joins the pieces, as a comment or a CDATA section splits an element's text into several nodes.
std::string Text(pugi::xml_node element) {
  std::string text;
  for (const pugi::xml_node child : element) text += child.value();
  return text;
}

template <class T>
T Number(pugi::xml_node element) {
  constexpr const char* SPACE = " \t\r\n";
  std::string digits = Text(element);
  // from_chars accepts neither leading space nor a plus sign, so both go first: " +42 " becomes
  // "42". Text of spaces alone becomes empty and is refused below.
  digits.erase(digits.find_last_not_of(SPACE) + 1).erase(0, digits.find_first_not_of(SPACE));
  if (digits.starts_with('+')) digits.erase(0, 1);
  T value{};
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Refuses a number out of range for T as well as one with anything left behind it, such as
  // "12px".
  if (error != std::errc() || end != digits.data() + digits.size()) Refuse("a bad number");
  return value;
}

Json ReadValue(pugi::xml_node element, int depth) {
  if (depth > Json::MAX_DEPTH) Refuse("it is nested too deeply");
  const std::string_view kind = element.name();
  if (kind == "string" || kind == "date") return Text(element);
  if (kind == "integer") return Number<int64_t>(element);
  if (kind == "real") return Number<double>(element);
  if (kind == "true" || kind == "false") return kind == "true";
  if (kind == "data") return FromBase64(Text(element));

  const std::vector<pugi::xml_node> children = Elements(element);
  if (kind == "array") {
    Json::Array items;
    for (const pugi::xml_node child : children) items.push_back(ReadValue(child, depth + 1));
    return items;
  }
  if (kind != "dict") Refuse(fmt::format("the unknown element <{}>", kind));
  Json::Object members;
  for (size_t i = 0; i < children.size(); i += 2) {
    // Steps over two elements at a time. With key, value, key the last step has i = 2 and i + 1 ==
    // 3, so the lone key is refused before its value is read.
    if (children[i].name() != std::string_view("key") || i + 1 == children.size())
      Refuse("keys and values must pair up");
    members.emplace_back(Text(children[i]), ReadValue(children[i + 1], depth + 1));
  }
  return members;
}

}  // namespace

Json ParsePropertyList(std::string_view xml) {
  pugi::xml_document document;
  // By default pugixml drops text that is only white space, which would turn a string of two
  // spaces into an empty one. Elements skips the extra nodes that this leaves between tags.
  const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (!result) Refuse(result.description());
  const std::vector<pugi::xml_node> roots = Elements(document.child("plist"));
  if (roots.size() != 1) Refuse("it must hold one value");
  return ReadValue(roots.front(), 1);
}

}  // namespace engine
