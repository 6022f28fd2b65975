#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bake/driver/sources.h"

namespace bake {

/// An attribute with the place where it was written, which for an inherited one is not its element's file.
struct Attribute {
  std::string name;
  std::string value;
  const Source* source = nullptr;
  int line = 0;

  [[noreturn]] void Fail(std::string_view reason) const;

  /// Calls `parse` with the value, and blames this attribute if that throws std::invalid_argument.
  template <class Parser>
  auto Parse(Parser parse) const {
    try {
      return parse(std::string_view(value));
    } catch (const std::invalid_argument& error) {
      Fail(error.what());
    }
  }

  std::vector<float> Numbers(std::size_t fewest, std::size_t most) const;
  /// A number that is not negative.
  float Amount() const;
};

using Attributes = std::map<std::string, Attribute, std::less<>>;

/// An element of a drawing's source.
struct Element {
  std::string tag;
  Attributes attributes;
  std::vector<Element> children;
  std::string text;
  const Source* source = nullptr;
  int line = 0;

  /// Gives the root. Refuses elements and attributes that the painter does not know.
  static Element Parse(const Source& source);

  [[noreturn]] void Fail(std::string_view reason) const;

  const Attribute* Find(std::string_view name) const;
  const Attribute& Required(std::string_view name) const;
  std::string Text(std::string_view name) const;
  float Number(std::string_view name, float fallback = 0) const;
  float Amount(std::string_view name, float fallback = 0) const;
  /// Whether the attribute is "yes".
  bool Flag(std::string_view name) const;

  /// The descendant with this id.
  const Element* WithId(std::string_view id) const;
};

}  // namespace bake
